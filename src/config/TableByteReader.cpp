/*
 * Decodes numbers, text and collection sizes from a span of bytes, front to back. Each read takes
 * its bytes through ReadBytes, which checks the length before it moves the cursor, so a failed
 * read reports the byte where it began. An error composes its text once, in its constructor; InRow
 * and InTable therefore build a new error from the stored parts.
 */
#include "config/TableByteReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Qingya::cfg {
namespace {

// "table items_item, row 3, byte 57: the data ends too soon".
std::string Describe(const std::string& problem, std::optional<int> offset, std::optional<int> row,
                     const std::string& table) {
    std::string place;
    const auto add = [&](const std::string& part) { place += (place.empty() ? "" : ", ") + part; };
    if (!table.empty()) {
        add("table " + table);
    }
    if (row) {
        add(fmt::format("row {}", *row));
    }
    if (offset) {
        add(fmt::format("byte {}", *offset));
    }
    return place.empty() ? problem : place + ": " + problem;
}

std::string ByteCount(std::size_t count) {
    return fmt::format("{} byte{}", count, count == 1 ? "" : "s");
}

} // namespace

TableDataError::TableDataError(std::string problem, std::optional<int> offset)
    : TableDataError(std::move(problem), offset, std::nullopt, {}) {}

// The base is built before the members, so Describe sees the problem and the table before they are
// moved away.
TableDataError::TableDataError(std::string problem, std::optional<int> offset, std::optional<int> row,
                               std::string table)
    : std::runtime_error(Describe(problem, offset, row, table)),
      _problem(std::move(problem)),
      _offset(offset),
      _row(row),
      _table(std::move(table)) {}

TableDataError TableDataError::InRow(int row) const {
    return {_problem, _offset, row, _table};
}

TableDataError TableDataError::InTable(std::string file) const {
    return {_problem, _offset, _row, std::move(file)};
}

int TableByteReader::ReadInt() {
    if (_left.empty()) {
        throw TableDataError("the data ends where a number was expected", Offset());
    }
    // For the bytes 0x81 0x2C, one leading one bit means that one byte follows; the mask 0x3F
    // leaves 1 of the first, and 1 << 8 | 0x2C is 300. The cap keeps a first byte of 0xF8 or more
    // within the five-byte form.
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
    // A negative length reads as empty text, while ReadCount raises an error for one.
    const auto bytes = ReadBytes(std::max(ReadInt(), 0));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Vec2 TableByteReader::ReadVec2() {
    const float x = ReadFloat();
    return {x, ReadFloat()};
}

int TableByteReader::ReadCount() {
    const int offset = Offset();
    const int count = ReadInt();
    if (count < 0) {
        throw TableDataError(fmt::format("a collection has the negative size {}", count), offset);
    }
    return std::min(count, Size());
}

int TableByteReader::ReadFixedInt() {
    const auto bytes = ReadBytes(4);
    // The bytes 0x2C 0x01 0x00 0x00 give 300.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

std::span<const std::uint8_t> TableByteReader::ReadBytes(std::size_t count) {
    if (count > _left.size()) {
        throw TableDataError(fmt::format("the data ends too soon: {} needed, {} left", ByteCount(count),
                                         ByteCount(_left.size())),
                             Offset());
    }
    const auto bytes = _left.first(count);
    _left = _left.subspan(count);
    return bytes;
}

} // namespace Qingya::cfg
