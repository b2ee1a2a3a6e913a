#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace Qingya::cfg {

// Malformed design data.
class TableDataError : public std::runtime_error {
public:
    explicit TableDataError(const std::string& message = {}) : std::runtime_error(message) {}
};

// A cursor over bytes that it neither owns nor copies. A read that does not fit raises TableDataError.
class TableByteReader {
public:
    explicit TableByteReader(std::span<const std::uint8_t> bytes) : _left(bytes) {}

    // The number of bytes left.
    int Size() const { return static_cast<int>(_left.size()); }

    // One to five bytes, most significant first; the leading one bits of the first count the others.
    int ReadInt();
    float ReadFloat();
    bool ReadBool();
    std::string ReadString();
    Vec2 ReadVec2();

    // The length of a list or a map, lowered to the bytes left so that it is safe to allocate for.
    int ReadCount();

    // Four bytes, least significant first.
    int ReadFixedInt();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

private:
    std::span<const std::uint8_t> _left;
};

} // namespace Qingya::cfg
