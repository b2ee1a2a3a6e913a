/*
 * Converts colors to and from hex text, with two hex digits for each 8-bit channel.
 */
#include "platform/core/Color.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Qingya {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::string digits;
    // Short forms double each digit: "#F80" becomes FF8800, then FF8800FF once the opaque alpha is
    // added.
    for (const char digit : text) {
        digits.append(text.size() <= 4 ? 2 : 1, digit);
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so stopping early rejects
    // the text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    return FromRgb(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

std::string Color::ToHex() const {
    const auto hex = [](float channel) {
        return fmt::format("{:02X}", std::clamp(RoundToInt(channel * 255), 0, 255));
    };
    return "#" + hex(r) + hex(g) + hex(b) + (a < 1 ? hex(a) : "");
}

} // namespace Qingya
