#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Qingya::cfg {

// Writes what TableByteReader reads.
class TableByteWriter {
public:
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

    // In the shortest form that holds the value.
    void WriteInt(int value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);

    void WriteFixedInt(int value);
    void WriteByte(std::uint8_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace Qingya::cfg
