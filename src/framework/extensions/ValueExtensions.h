#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

// Operations on small values. Each Set gives a changed copy.

namespace Qingya::Velk {

// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    QINGYA_FIELDS(r, g, b, a)
};

// For vectors of two or three floats or integers.
namespace VectorExtension {

template <class Vector>
Vector SetX(Vector self, decltype(self.x) x) {
    self.x = x;
    return self;
}
template <class Vector>
Vector SetY(Vector self, decltype(self.y) y) {
    self.y = y;
    return self;
}
template <class Vector>
Vector SetZ(Vector self, decltype(self.z) z) {
    self.z = z;
    return self;
}

inline bool IsWithin01(Vec2 self) {
    return self.x >= 0 && self.x <= 1 && self.y >= 0 && self.y <= 1;
}

inline Vec2 Rotate(Vec2 self, float degreesCounterClockwise) {
    const float angle = degreesCounterClockwise * std::numbers::pi_v<float> / 180;
    return {self.x * std::cos(angle) - self.y * std::sin(angle),
            self.x * std::sin(angle) + self.y * std::cos(angle)};
}

} // namespace VectorExtension

// For Color and Color32.
namespace ColorExtension {

template <class Colour>
Colour SetRed(Colour self, decltype(self.r) r) {
    self.r = r;
    return self;
}
template <class Colour>
Colour SetGreen(Colour self, decltype(self.g) g) {
    self.g = g;
    return self;
}
template <class Colour>
Colour SetBlue(Colour self, decltype(self.b) b) {
    self.b = b;
    return self;
}
template <class Colour>
Colour SetAlpha(Colour self, decltype(self.a) a) {
    self.a = a;
    return self;
}

inline constexpr Color Magenta{1, 0, 1, 1};
inline Color HtmlStringToColor(std::string_view htmlString, Color fallback = Magenta) {
    return Color::Parse(htmlString).value_or(fallback);
}
inline Color ToColor(std::string_view self, Color fallback = Magenta) {
    return HtmlStringToColor(self, fallback);
}

// Without the "#".
inline std::string ToHtmlStringRGB(Color self) {
    return self.ToHex().substr(1, 6);
}
inline std::string ToHtmlStringRGBA(Color self) {
    return (self.ToHex() + "FF").substr(1, 8);
}

} // namespace ColorExtension

namespace EnumExtension {

template <class Enum>
int GetNumberOfSetFlags(Enum self) {
    return std::popcount(static_cast<std::uint32_t>(self));
}

} // namespace EnumExtension

// For any pointer. A handle to a destroyed object counts as none.
namespace ObjectExtension {

bool IsNull(const auto& self) {
    return !self;
}
bool IsNotNull(const auto& self) {
    return !IsNull(self);
}

} // namespace ObjectExtension
} // namespace Qingya::Velk
