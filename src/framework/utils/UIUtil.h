#pragma once

#include "framework/extensions/RectTransformExtension.h"
#include "platform/canvas/Pointer.h"
#include "platform/space/Camera.h"
#include "platform/widgets/Text.h"

#include <array>
#include <optional>
#include <span>

// Points between space, the screen and the canvas. The canvas is flat and always drawn straight onto the
// screen, so its conversions take no camera and cannot fail.

namespace Qingya::Velk {

namespace PositionConverter {

Vec2 WorldToScreenPoint(const Camera& worldCamera, Vec3 worldPoint);
Vec3 ScreenToWorldPoint(const Camera& worldCamera, Vec2 screenPoint, float planeZ);

Vec2 UIToScreenPoint(Vec2 worldPoint);
Vec2 ScreenToUIPoint(Vec2 screenPoint);
Vec2 ScreenToUILocalPoint(const Transform& targetParentRT, Vec2 screenPoint);

} // namespace PositionConverter

namespace UIUtil {

// Conversions.
inline Vec2 WorldToScreenPointForCanvas(Vec2 position) {
    return PositionConverter::UIToScreenPoint(position);
}
inline Vec2 WorldToCanvasLocalPosition(const Transform& canvasRect, Vec2 position) {
    return canvasRect.ToLocal(position);
}
inline Vec2 ScreenPointToLocalPointInCanvas(const Transform& canvasRect, Vec2 screenPoint) {
    return PositionConverter::ScreenToUILocalPoint(canvasRect, screenPoint);
}
inline Vec2 ScreenPointToWorldPointInCanvas(Vec2 screenPoint) {
    return PositionConverter::ScreenToUIPoint(screenPoint);
}
inline Vec2 ScreenPointToLocalPointInRectangle(const Transform& rt, const PointerEvent& pointer) {
    return rt.ToLocal(pointer.Position);
}

// From a fraction of one rectangle to a fraction of another.
Vec2 GetWorldVectorBetweenCustomLocalPivots(const Transform& firstRT, Vec2 onFirst, const Transform& secondRT,
                                            Vec2 onSecond);

// Makes the rectangle fill its anchors, or the anchors hug the rectangle.
void BringRectToAnchorsFor(SceneObject& object);
void BringAnchorsToRectFor(SceneObject& object);
void BringRectToAnchorsFor(std::span<const Handle<SceneObject>> objects);
void BringAnchorsToRectFor(std::span<const Handle<SceneObject>> objects);

// Grows towards one edge; with a centred pivot the opposite edge stays.
void GrowSizeDirectionally(Transform& rt, RectEdge edge, float amount);

// A character's corners, clockwise from the top left: in pixels or canvas units from the text's pivot, or on
// the canvas. None for a character that has no box.
using CharQuad = std::array<Vec2, 4>;
std::optional<CharQuad> GetCharQuadVertsInObjectSpaceUnscaledByCanvas(const Text& text, int charIndex);
std::optional<CharQuad> GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(const Text& text, int charIndex);
std::optional<CharQuad> GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(const Text& text, int charIndex);
std::optional<Vec2> GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(const Text& text, int charIndex);
std::optional<Vec2> GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(const Text& text, int charIndex);
std::optional<Vec2> GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(const Text& text, int charIndex);

} // namespace UIUtil
} // namespace Qingya::Velk
