/*
 * Does float arithmetic on points and axis-aligned rectangles by value; a Rect stores only a
 * corner and a size, and its centre and far corner are worked out on each call, so changing a
 * field leaves nothing stale.
 */
#pragma once

#include "platform/core/Record.h"

#include <cmath>

namespace Qingya {

struct Vec2 {
    float x = 0;
    float y = 0;
    QINGYA_FIELDS(x, y)

    float Length() const { return std::sqrt(x * x + y * y); }

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    // Multiplies axis by axis, giving a vector; Dot gives the sum of those products.
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Not clamped: a share outside 0..1 overshoots.
template <class T>
T Lerp(T from, T to, float share) {
    return from + (to - from) * share;
}

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    QINGYA_FIELDS(x, y, width, height)

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2; }
    // The low edges belong to the rectangle and the high ones do not: with x 0 and width 10, 0 is
    // inside and 10 is outside. A zero or negative size contains nothing.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Qingya
