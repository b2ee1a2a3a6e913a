#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Qingya::Velk {

// A slice of a text that someone else keeps, so that walking a path copies none of its segments.
class RangeString {
public:
    // The end is the slice's last position, not the one after it.
    RangeString(std::string_view source, std::size_t startIndex, std::size_t endIndex)
        : _slice(source.empty() ? source : source.substr(startIndex, endIndex + 1 - startIndex)) {}
    explicit RangeString(std::string_view whole) : _slice(whole) {}

    std::int32_t GetHashCode() const {
        std::uint32_t hash = 0;
        for (const unsigned char unit : _slice) {
            hash = hash * 31 + unit;
        }
        return static_cast<std::int32_t>(hash);
    }
    std::string ToString() const { return std::string(_slice); }
    bool operator==(const RangeString&) const = default;

private:
    std::string_view _slice;
};

} // namespace Qingya::Velk
