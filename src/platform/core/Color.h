#pragma once

#include "platform/core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Qingya {

// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    QINGYA_FIELDS(r, g, b, a)

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, 1};
    }

    // Reads "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    // "#RRGGBB", followed by the alpha unless it is opaque.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace Qingya
