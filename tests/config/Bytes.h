/*
 * Turns hexadecimal numbers separated by spaces into bytes, as a vector or as a string, so that
 * binary data can be spelled out by hand.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace Qingya::Testing {

// The bytes of a text such as "F0 95 84".
inline std::vector<std::uint8_t> HexBytes(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::istringstream stream(text);
    // One digit is enough, so "0" gives a zero byte. Reading stops at the first text that isn't
    // hexadecimal.
    for (unsigned byte = 0; stream >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

inline std::string HexString(const std::string& text) {
    const auto bytes = HexBytes(text);
    return {bytes.begin(), bytes.end()};
}

} // namespace Qingya::Testing
