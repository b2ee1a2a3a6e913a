/*
 * Reinterprets strings as the unsigned bytes and int lengths that OpenSSL calls take, without
 * copying, so a pointer holds only while its string stays alive and unresized.
 */
#pragma once

#include <string>
#include <string_view>

// Byte strings as OpenSSL wants them.

namespace Qingya::Velk {

inline const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* WritableBytesOf(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

} // namespace Qingya::Velk
