#include "config/TableByteReader.h"

#include <algorithm>
#include <bit>

namespace Qingya::cfg {

int TableByteReader::ReadInt() {
    if (_left.empty()) {
        throw TableDataError();
    }
    const int following = std::min(std::countl_one(_left.front()), 4);
    const auto bytes = ReadBytes(following + 1);
    // In the five-byte form the first byte's bits are shifted out altogether.
    std::uint32_t value = bytes.front() & (0x7Fu >> following);
    for (const std::uint8_t byte : bytes.subspan(1)) {
        value = value << 8 | byte;
    }
    return static_cast<int>(value);
}

float TableByteReader::ReadFloat() {
    return std::bit_cast<float>(ReadFixedInt());
}

bool TableByteReader::ReadBool() {
    return ReadBytes(1).front() != 0;
}

std::string TableByteReader::ReadString() {
    const auto bytes = ReadBytes(std::max(ReadInt(), 0));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Vec2 TableByteReader::ReadVec2() {
    const float x = ReadFloat();
    return {x, ReadFloat()};
}

int TableByteReader::ReadCount() {
    const int count = ReadInt();
    if (count < 0) {
        throw TableDataError("a collection has a negative size");
    }
    return std::min(count, Size());
}

int TableByteReader::ReadFixedInt() {
    const auto bytes = ReadBytes(4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

std::span<const std::uint8_t> TableByteReader::ReadBytes(std::size_t count) {
    if (count > _left.size()) {
        throw TableDataError();
    }
    const auto bytes = _left.first(count);
    _left = _left.subspan(count);
    return bytes;
}

} // namespace Qingya::cfg
