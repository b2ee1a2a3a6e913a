/*
 * Appends values to a growing buffer in the forms that TableByteReader decodes.
 */
#include "config/TableByteWriter.h"

#include <bit>

namespace Qingya::cfg {

void TableByteWriter::WriteInt(int value) {
    // Held in 64 bits because the loop shifts by up to 35 and the first byte by up to 32. A
    // negative value has its top bit set and so takes all five bytes.
    const std::uint64_t bits = static_cast<std::uint32_t>(value);
    // Each form carries seven bits more than the one before it.
    int following = 0;
    while (bits >> 7 * (following + 1) != 0) {
        ++following;
    }
    // Its low byte has `following` leading ones. 300 needs one more byte: 0x80 | 300 >> 8 is 0x81,
    // and 0x2C follows.
    const unsigned leadingOnes = 0xFF00u >> following;
    WriteByte(static_cast<std::uint8_t>(leadingOnes | bits >> 8 * following));
    while (following-- > 0) {
        WriteByte(static_cast<std::uint8_t>(bits >> 8 * following));
    }
}

void TableByteWriter::WriteFloat(float value) {
    WriteFixedInt(std::bit_cast<int>(value));
}

void TableByteWriter::WriteBool(bool value) {
    WriteByte(value ? 1 : 0);
}

void TableByteWriter::WriteString(std::string_view value) {
    WriteInt(static_cast<int>(value.size()));
    _bytes.insert(_bytes.end(), value.begin(), value.end());
}

void TableByteWriter::WriteFixedInt(int value) {
    for (const int shift : {0, 8, 16, 24}) {
        WriteByte(static_cast<std::uint8_t>(value >> shift));
    }
}

void TableByteWriter::WriteByte(std::uint8_t value) {
    _bytes.push_back(value);
}

void TableByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace Qingya::cfg
