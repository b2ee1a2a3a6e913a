#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Qingya::cfg {

// Malformed design data. Where it lies is filled in as the failure passes up: the byte by the reader, the row
// by the table, the table's file by the table set. Its text names all that it knows, for the log.
class TableDataError : public std::runtime_error {
public:
    explicit TableDataError(std::string problem = "the data ends too soon", std::optional<int> offset = {});

    // The same damage, found in a row, counted from 1, or in a table's file.
    TableDataError InRow(int row) const;
    TableDataError InTable(std::string file) const;

    // The table's file, when the damage lies in one.
    const std::string& Table() const { return _table; }

private:
    TableDataError(std::string problem, std::optional<int> offset, std::optional<int> row, std::string table);

    std::string _problem;
    std::optional<int> _offset; // bytes into the table's file, or the container's
    std::optional<int> _row;
    std::string _table;
};

// A cursor over bytes that it neither owns nor copies. A read that does not fit raises TableDataError.
class TableByteReader {
public:
    explicit TableByteReader(std::span<const std::uint8_t> bytes) : _whole(bytes), _left(bytes) {}

    // The number of bytes left, and of those read.
    int Size() const { return static_cast<int>(_left.size()); }
    int Offset() const { return static_cast<int>(_whole.size() - _left.size()); }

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
    std::span<const std::uint8_t> _whole;
    std::span<const std::uint8_t> _left;
};

} // namespace Qingya::cfg
