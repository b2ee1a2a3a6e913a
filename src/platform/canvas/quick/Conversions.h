/*
 * Converts text, colours, points and sizes between the platform's own types and Qt's, narrowing
 * Qt's doubles to floats on the way.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <string_view>

namespace Qingya {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(Color color) {
    // Without the clamp an alpha above 1 would give an invalid QColor; a channel of 1.5 becomes 1.
    const auto channel = [](float value) { return std::clamp(value, 0.0F, 1.0F); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

inline Color ToColor(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline Vec2 ToVec2(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline Vec2 ToVec2(QSizeF size) {
    return ToVec2(QPointF(size.width(), size.height()));
}

} // namespace Qingya
