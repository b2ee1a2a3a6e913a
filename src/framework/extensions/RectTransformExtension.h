#pragma once

#include "platform/scene/SceneObject.h"

namespace Qingya::Velk {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    VerticalStretchLeft,
    VerticalStretchRight,
    VerticalStretchCenter,
    HorizontalStretchTop,
    HorizontalStretchMiddle,
    HorizontalStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class RectEdge { Left, Right, Top, Bottom };

// Operations on an object's layout rectangle.
namespace RectTransformExtension {

// Anchors, pivot and scale. A preset outside the enumeration changes neither anchors nor pivot.
Transform& SetAnchor(Transform& self, AnchorPresets align, float offsetX = 0, float offsetY = 0);
Transform& SetPivot(Transform& self, PivotPresets preset);
Transform& SetDefaultScale(Transform& self);
void MatchParentSize(Transform& rt, bool preservePivot = false);

// Size, which changes about the pivot.
inline Vec2 GetSize(const Transform& self) {
    return self.Size();
}
inline float GetWidth(const Transform& self) {
    return self.Width();
}
inline float GetHeight(const Transform& self) {
    return self.Height();
}
Transform& SetSize(Transform& self, Vec2 newSize);
inline Transform& SetWidth(Transform& self, float width) {
    return SetSize(self, {width, self.Height()});
}
inline Transform& SetHeight(Transform& self, float height) {
    return SetSize(self, {self.Width(), height});
}

// Moves the pivot, or one corner, to a local position.
inline void SetPivotPosition(Transform& self, Vec2 newPos) {
    self.SetLocalPosition(newPos);
}
void SetBottomLeftPosition(Transform& self, Vec2 position);
void SetTopLeftPosition(Transform& self, Vec2 position);
void SetBottomRightPosition(Transform& self, Vec2 position);
void SetTopRightPosition(Transform& self, Vec2 position);

// Between local points and fractions of the rectangle.
Vec2 ConvertLocalPointToPointNormalizedBySize(const Transform& rt, Vec2 localPoint);
Vec2 ConvertPointNormalizedBySizeToLocalPoint(const Transform& rt, Vec2 normalized);
bool IsLocalPointInRect(const Transform& rt, Vec2 localPoint);

// On the canvas.
Vec2 GetBottomLeftWorldCorner(const Transform& self);
Vec2 GetTopLeftWorldCorner(const Transform& self);
Vec2 GetTopRightWorldCorner(const Transform& self);
Vec2 GetBottomRightWorldCorner(const Transform& self);
Vec2 GetWorldSize(const Transform& self);
Vec2 WorldCenter(const Transform& current);
Rect GetBounds(const Transform& current);
bool IsInsideBoundary(const Transform& current, Rect other);

// A canvas point measured from the bottom left corner; -1 on an axis where it lies outside.
Vec2 GetPixelFromWorldPoint(const Transform& rectTransform, Vec2 worldPoint);

// Distances from the edges of the parent, given as an object or as its pivot and rectangle.
float GetInsetFromParentEdge(const Transform& child, Vec2 parentPivot, Rect parentRect, RectEdge parentEdge);
float GetInsetFromParentEdge(const Transform& child, const Transform& parentHint, RectEdge parentEdge);
float GetInsetFromParentLeftEdge(const Transform& child, const auto&... parent) {
    return GetInsetFromParentEdge(child, parent..., RectEdge::Left);
}
float GetInsetFromParentRightEdge(const Transform& child, const auto&... parent) {
    return GetInsetFromParentEdge(child, parent..., RectEdge::Right);
}
float GetInsetFromParentTopEdge(const Transform& child, const auto&... parent) {
    return GetInsetFromParentEdge(child, parent..., RectEdge::Top);
}
float GetInsetFromParentBottomEdge(const Transform& child, const auto&... parent) {
    return GetInsetFromParentEdge(child, parent..., RectEdge::Bottom);
}
Vec2 GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(const SceneObject& rt);

// Places the rectangle against one of the parent's edges without touching its anchors.
void SetInsetAndSizeFromParentEdgeWithCurrentAnchors(SceneObject& child, RectEdge fixedEdge, float newInset,
                                                     float newSize);
inline void SetInsetAndSizeFromParentLeftEdgeWithCurrentAnchors(SceneObject& child, float inset, float size) {
    SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, RectEdge::Left, inset, size);
}
inline void SetInsetAndSizeFromParentRightEdgeWithCurrentAnchors(SceneObject& child, float inset,
                                                                 float size) {
    SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, RectEdge::Right, inset, size);
}
inline void SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(SceneObject& child, float inset, float size) {
    SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, RectEdge::Top, inset, size);
}
inline void SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(SceneObject& child, float inset,
                                                                  float size) {
    SetInsetAndSizeFromParentEdgeWithCurrentAnchors(child, RectEdge::Bottom, inset, size);
}
void SetSizeFromParentEdgeWithCurrentAnchors(SceneObject& child, const Transform& parentCached,
                                             RectEdge fixedEdge, float newSize);

// Pulls back a rectangle that reaches the bottom or top of its outermost canvas.
void TryClampPositionToParentBoundary(SceneObject& rt);

} // namespace RectTransformExtension
} // namespace Qingya::Velk
