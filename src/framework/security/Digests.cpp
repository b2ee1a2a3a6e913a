/*
 * Hashes the whole input in one OpenSSL call and spells the raw digest as hexadecimal. Both public
 * hash functions go through DigestOf and then HexText, so they differ only in the algorithm they
 * pass.
 */
#include "framework/security/Digests.h"

#include "framework/security/Bytes.h"
#include "framework/security/SecurityError.h"

#include <openssl/evp.h>

namespace Qingya::Velk {
namespace {

std::string DigestOf(std::string_view input, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (EVP_Digest(input.data(), input.size(), WritableBytesOf(digest), nullptr, algorithm, nullptr) != 1) {
        throw SecurityError("The digest is not available.");
    }
    return digest;
}

} // namespace

std::string MD5::GetHash(std::string_view input, bool toLower) {
    return HexText(DigestOf(input, EVP_md5()), toLower);
}

std::string SHA::GetSHAHash(Algorithm sha, std::string_view input, bool toLower) {
    // The order must match SHA::Algorithm, whose value is the index.
    const EVP_MD* const algorithms[] = {EVP_sha1(), EVP_sha256(), EVP_sha512()};
    return HexText(DigestOf(input, algorithms[static_cast<int>(sha)]), toLower);
}

std::string HexText(std::string_view bytes, bool toLower) {
    const std::string_view digits = toLower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    // Taken as unsigned, so the shift gives 0 to 15: 0xAF becomes "af".
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace Qingya::Velk
