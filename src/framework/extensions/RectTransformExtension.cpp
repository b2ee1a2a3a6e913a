/*
 * Reads and places layout rectangles through fractions of their size, where {0, 0} is the bottom
 * left corner and {1, 1} the top right. Corner setters and world corners go through the conversion
 * from fraction to local point; world size, centre, bounds and pixel measurements are then built
 * on the world corners. The inset functions work in the parent's axes instead, and placing against
 * an edge resizes the child before moving it. No state is kept between calls.
 */
#include "framework/extensions/RectTransformExtension.h"

#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <limits>

namespace Qingya::Velk::RectTransformExtension {
namespace {

// The minimum and maximum anchor of each preset. The first nine are the pivot presets too.
constexpr std::pair<Vec2, Vec2> PresetAnchors[] = {{{0, 1}, {0, 1}},
                                                   {{0.5F, 1}, {0.5F, 1}},
                                                   {{1, 1}, {1, 1}},
                                                   {{0, 0.5F}, {0, 0.5F}},
                                                   {{0.5F, 0.5F}, {0.5F, 0.5F}},
                                                   {{1, 0.5F}, {1, 0.5F}},
                                                   {{0, 0}, {0, 0}},
                                                   {{0.5F, 0}, {0.5F, 0}},
                                                   {{1, 0}, {1, 0}},
                                                   {{0, 0}, {0, 1}},
                                                   {{1, 0}, {1, 1}},
                                                   {{0.5F, 0}, {0.5F, 1}},
                                                   {{0, 1}, {1, 1}},
                                                   {{0, 0.5F}, {1, 0.5F}},
                                                   {{0, 0}, {1, 0}},
                                                   {{0, 0}, {1, 1}}};

// Local points are measured from the pivot, so the fraction's own offset is taken off. For a 100
// by 40 rectangle with a centred pivot, the bottom left is at (-50, -20), and placing it at (0, 0)
// puts the pivot at (50, 20).
void PlaceFraction(Transform& self, Vec2 normalized, Vec2 position) {
    self.SetLocalPosition(position - ConvertPointNormalizedBySizeToLocalPoint(self, normalized));
}

Vec2 WorldPointAt(const Transform& self, Vec2 normalized) {
    return self.ToWorld(ConvertPointNormalizedBySizeToLocalPoint(self, normalized));
}

// Projects the offset onto the edge and scales the fraction covered to the given length. Edge
// (200, 0), offset (50, 30) and length 100 give 10000 / 40000 = 0.25, hence 25. Both ends count as
// inside.
float DistanceAlong(Vec2 offset, Vec2 edge, float length) {
    const float squared = Dot(edge, edge);
    // No positive float is below denorm_min, so this catches just an edge of zero length, which
    // would otherwise divide by zero.
    const float fraction =
        squared < std::numeric_limits<float>::denorm_min() ? 0 : Dot(offset, edge) / squared;
    return fraction < 0 || fraction > 1 ? -1 : length * fraction;
}

} // namespace

Transform& SetAnchor(Transform& self, AnchorPresets align, float offsetX, float offsetY) {
    // A negative value turns into a huge std::size_t, so one comparison rejects both ends. The
    // offset below is applied even when the preset is rejected.
    if (const auto preset = static_cast<std::size_t>(align); preset < std::size(PresetAnchors)) {
        self.SetAnchors(PresetAnchors[preset].first, PresetAnchors[preset].second);
    }
    self.SetAnchoredPosition({offsetX, offsetY});
    return self;
}

Transform& SetPivot(Transform& self, PivotPresets preset) {
    if (preset >= PivotPresets::TopLeft && preset <= PivotPresets::BottomRight) {
        // The first nine rows have equal minimum and maximum, so either serves as the pivot.
        // PivotPresets must keep the order of those rows: TopRight is 2 and gives {1, 1}.
        self.SetPivot(PresetAnchors[static_cast<std::size_t>(preset)].first);
    }
    return self;
}

Transform& SetDefaultScale(Transform& self) {
    self.SetScale(1);
    return self;
}

void MatchParentSize(Transform& rt, bool preservePivot) {
    // Read before the layout changes and written back last, so the caller's pivot survives on
    // request; otherwise it ends in the centre.
    const Vec2 pivot = rt.Pivot();
    SetAnchor(rt, AnchorPresets::StretchAll).SetSizeDelta({});
    rt.SetPivot(preservePivot ? pivot : Vec2{0.5F, 0.5F});
}

Transform& SetSize(Transform& self, Vec2 newSize) {
    self.SetSize(newSize);
    return self;
}

void SetBottomLeftPosition(Transform& self, Vec2 position) {
    PlaceFraction(self, {0, 0}, position);
}

void SetTopLeftPosition(Transform& self, Vec2 position) {
    PlaceFraction(self, {0, 1}, position);
}

void SetBottomRightPosition(Transform& self, Vec2 position) {
    PlaceFraction(self, {1, 0}, position);
}

void SetTopRightPosition(Transform& self, Vec2 position) {
    PlaceFraction(self, {1, 1}, position);
}

// Adding size times pivot moves the origin from the pivot to the bottom left corner. With size 200
// by 100 and a centred pivot, (50, -25) becomes (150, 25) and then (0.75, 0.25).
Vec2 ConvertLocalPointToPointNormalizedBySize(const Transform& rt, Vec2 localPoint) {
    const Vec2 fromCorner = localPoint + rt.Size() * rt.Pivot();
    return {fromCorner.x / rt.Width(), fromCorner.y / rt.Height()};
}

Vec2 ConvertPointNormalizedBySizeToLocalPoint(const Transform& rt, Vec2 normalized) {
    return normalized * rt.Size() - rt.Size() * rt.Pivot();
}

// Points on the edges count as inside. A side of zero length makes the fraction infinite or NaN,
// which fails these comparisons.
bool IsLocalPointInRect(const Transform& rt, Vec2 localPoint) {
    const auto [x, y] = ConvertLocalPointToPointNormalizedBySize(rt, localPoint);
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

Vec2 GetBottomLeftWorldCorner(const Transform& self) {
    return WorldPointAt(self, {0, 0});
}

Vec2 GetTopLeftWorldCorner(const Transform& self) {
    return WorldPointAt(self, {0, 1});
}

Vec2 GetTopRightWorldCorner(const Transform& self) {
    return WorldPointAt(self, {1, 1});
}

Vec2 GetBottomRightWorldCorner(const Transform& self) {
    return WorldPointAt(self, {1, 0});
}

// Measures the top and left edges as lengths, so neither component is negative.
Vec2 GetWorldSize(const Transform& self) {
    const Vec2 topLeft = GetTopLeftWorldCorner(self);
    return {(GetTopRightWorldCorner(self) - topLeft).Length(),
            (GetBottomLeftWorldCorner(self) - topLeft).Length()};
}

// Takes the middle of the smallest upright box around the world position and the corners listed.
// Without rotation, and with the pivot inside the rectangle, that is the rectangle's middle.
Vec2 WorldCenter(const Transform& current) {
    Vec2 low = current.WorldPosition();
    Vec2 high = low;
    for (const Vec2 corner : {GetTopLeftWorldCorner(current), GetTopRightWorldCorner(current),
                              GetBottomRightWorldCorner(current)}) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return (low + high) / 2;
}

Rect GetBounds(const Transform& current) {
    const Vec2 size = GetWorldSize(current);
    // Rect starts at its lowest corner: centre (100, 50) and size (40, 20) give {80, 40, 40, 20}.
    const Vec2 corner = WorldCenter(current) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

// Tests for overlap, not containment: the ranges must meet on both axes, and touching is enough,
// as with 0 to 10 and 10 to 20.
bool IsInsideBoundary(const Transform& current, Rect other) {
    const Rect own = GetBounds(current);
    return own.x <= other.Max().x && other.x <= own.Max().x && own.y <= other.Max().y &&
           other.y <= own.Max().y;
}

// Measures along the rectangle's own edges but in its unscaled width and height. The axes are
// judged apart, so one can be -1 while the other holds a distance.
Vec2 GetPixelFromWorldPoint(const Transform& rectTransform, Vec2 worldPoint) {
    const Vec2 origin = GetBottomLeftWorldCorner(rectTransform);
    return {DistanceAlong(worldPoint - origin, GetBottomRightWorldCorner(rectTransform) - origin,
                          rectTransform.Width()),
            DistanceAlong(worldPoint - origin, GetTopLeftWorldCorner(rectTransform) - origin,
                          rectTransform.Height())};
}

// For a 200 by 100 parent and a 40 by 20 child, both with centred pivots and the child at (-60,
// 10), low is (20, 50) and high is (140, 30). An inset is negative once the child passes that
// edge.
float GetInsetFromParentEdge(const Transform& child, Vec2 parentPivot, Rect parentRect, RectEdge parentEdge) {
    const Vec2 low = child.LocalPosition() + parentPivot * parentRect.Size() + child.LocalRect().Min();
    const Vec2 high =
        (Vec2{1, 1} - parentPivot) * parentRect.Size() - child.LocalRect().Max() - child.LocalPosition();
    // The order must follow RectEdge: left, right, top, bottom.
    const float insets[] = {low.x, high.x, high.y, low.y};
    return insets[static_cast<std::size_t>(parentEdge)];
}

float GetInsetFromParentEdge(const Transform& child, const Transform& parentHint, RectEdge parentEdge) {
    return GetInsetFromParentEdge(child, parentHint.Pivot(), parentHint.LocalRect(), parentEdge);
}

// Needs a parent. Both minima are relative to their own pivots, and the child's position links the
// two.
Vec2 GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(const SceneObject& rt) {
    return rt.LocalPosition() + (rt.LocalRect().Min() - rt.Parent()->LocalRect().Min());
}

void SetInsetAndSizeFromParentEdgeWithCurrentAnchors(SceneObject& child, RectEdge fixedEdge, float newInset,
                                                     float newSize) {
    const bool horizontal = fixedEdge == RectEdge::Left || fixedEdge == RectEdge::Right;
    // The size goes first because it changes about the pivot and so shifts the edge that is
    // measured below.
    horizontal ? child.SetWidth(newSize) : child.SetHeight(newSize);
    // Directions from each edge into the parent, in RectEdge order. With a right inset of 30 and
    // 10 wanted, missing is -20, and {-1, 0} turns that into a move of 20 to the right.
    constexpr Vec2 Inwards[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    const float missing = newInset - GetInsetFromParentEdge(child, *child.Parent(), fixedEdge);
    child.SetLocalPosition(child.LocalPosition() + Inwards[static_cast<std::size_t>(fixedEdge)] * missing);
}

// The inset is measured as an argument, before the resize, and is restored after it. The restoring
// call measures against the child's actual parent, so parentCached should describe that one.
void SetSizeFromParentEdgeWithCurrentAnchors(SceneObject& child, const Transform& parentCached,
                                             RectEdge fixedEdge, float newSize) {
    SetInsetAndSizeFromParentEdgeWithCurrentAnchors(
        child, fixedEdge, GetInsetFromParentEdge(child, parentCached, fixedEdge), newSize);
}

void TryClampPositionToParentBoundary(SceneObject& rt) {
    constexpr float Margin = 20;
    Handle<SceneObject> canvas;
    for (Handle<SceneObject> ancestor = rt.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // The walk goes on to the root and later finds replace earlier ones, which leaves the
        // outermost canvas.
        canvas = ancestor->GetComponent<Canvas>() ? ancestor : canvas;
    }
    if (!canvas) {
        return;
    }
    // The canvas decides whether to move, but the margin is taken from the direct parent, which
    // exists once a canvas was found. The bottom is tested first, so a rectangle reaching both
    // ends is placed at the bottom.
    if (GetBottomLeftWorldCorner(rt).y <= GetBottomLeftWorldCorner(*canvas).y) {
        SetInsetAndSizeFromParentBottomEdgeWithCurrentAnchors(rt, Margin, rt.Height());
    } else if (GetTopLeftWorldCorner(rt).y >= GetTopLeftWorldCorner(*canvas).y) {
        SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(rt, Margin, rt.Height());
    }
}

} // namespace Qingya::Velk::RectTransformExtension
