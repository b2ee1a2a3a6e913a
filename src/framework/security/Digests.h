/*
 * Offers MD5 and SHA hashing as stateless static functions; the SHA functions named after one
 * algorithm forward to GetSHAHash, which picks it by enum value.
 */
#pragma once

#include <string>
#include <string_view>

// Digests as hexadecimal text.

namespace Qingya::Velk {

struct MD5 {
    static std::string GetHash(std::string_view input, bool toLower = true);
};

struct SHA {
    // The values index a table in GetSHAHash, so an added or moved entry must be matched there.
    enum class Algorithm { SHA1, SHA256, SHA512 };

    static std::string GetSHAHash(Algorithm sha, std::string_view input, bool toLower = true);
    static std::string GetSHA1Hash(std::string_view input, bool toLower = true) {
        return GetSHAHash(Algorithm::SHA1, input, toLower);
    }
    static std::string GetSHA256Hash(std::string_view input, bool toLower = true) {
        return GetSHAHash(Algorithm::SHA256, input, toLower);
    }
    static std::string GetSHA512Hash(std::string_view input, bool toLower = true) {
        return GetSHAHash(Algorithm::SHA512, input, toLower);
    }
};

// Two digits a byte.
std::string HexText(std::string_view bytes, bool toLower = true);

} // namespace Qingya::Velk
