/*
 * Converts points between the world, the screen and the canvas, and reshapes rectangles through
 * their anchors, offsets, size and position. The converters hand the work to the camera or to
 * Screen. The character helpers all start from the text's box for one character: CornersOf turns
 * it into four corners in the space that the caller's conversion picks, and Midway derives single
 * points from those.
 */
#include "framework/utils/UIUtil.h"

#include "platform/canvas/Screen.h"

#include <algorithm>

namespace Qingya::Velk {

Vec2 PositionConverter::WorldToScreenPoint(const Camera& worldCamera, Vec3 worldPoint) {
    return worldCamera.WorldToScreenPoint(worldPoint);
}

Vec3 PositionConverter::ScreenToWorldPoint(const Camera& worldCamera, Vec2 screenPoint, float planeZ) {
    return worldCamera.ScreenToWorldPoint(screenPoint, planeZ);
}

Vec2 PositionConverter::UIToScreenPoint(Vec2 worldPoint) {
    return Screen::FromWorld(worldPoint);
}

Vec2 PositionConverter::ScreenToUIPoint(Vec2 screenPoint) {
    return Screen::ToWorld(screenPoint);
}

Vec2 PositionConverter::ScreenToUILocalPoint(const Transform& targetParentRT, Vec2 screenPoint) {
    return targetParentRT.ToLocal(ScreenToUIPoint(screenPoint));
}

namespace UIUtil {
namespace {

using namespace RectTransformExtension;

// The corners run clockwise from the top left, with y growing upwards, and Midway relies on that
// order. A box at (10, 20), 4 wide and 6 high, gives (10, 26), (14, 26), (14, 20) and (10, 20)
// before conversion.
template <class Convert>
std::optional<CharQuad> CornersOf(const Text& text, int charIndex, Convert convert) {
    const std::optional<Rect> box = text.CharacterRect(charIndex);
    if (!box) {
        return std::nullopt;
    }
    return CharQuad{convert(Vec2{box->x, box->Max().y}), convert(box->Max()),
                    convert(Vec2{box->Max().x, box->y}), convert(box->Min())};
}

// Index 2 is the bottom right corner and so yields the centre; index 3 is the bottom left and
// yields the middle of the left side.
std::optional<Vec2> Midway(const std::optional<CharQuad>& quad, std::size_t fromTopLeftTo) {
    return quad ? std::optional((quad->front() + (*quad)[fromTopLeftTo]) / 2) : std::nullopt;
}

} // namespace

Vec2 GetWorldVectorBetweenCustomLocalPivots(const Transform& firstRT, Vec2 onFirst, const Transform& secondRT,
                                            Vec2 onSecond) {
    // Both points are brought to the canvas first, as local points of different rectangles cannot
    // be subtracted.
    return secondRT.ToWorld(ConvertPointNormalizedBySizeToLocalPoint(secondRT, onSecond)) -
           firstRT.ToWorld(ConvertPointNormalizedBySizeToLocalPoint(firstRT, onFirst));
}

void BringRectToAnchorsFor(SceneObject& object) {
    object.SetOffsets({}, {});
}

void BringAnchorsToRectFor(SceneObject& object) {
    if (!object.Parent()) {
        object.SetAnchors({0, 0}, {1, 1});
    } else if (const Vec2 room = object.Parent()->Size(); room.x > 0 && room.y > 0) {
        // Turns a point measured from the parent's bottom left corner into a fraction of the
        // parent. In a parent of 200 by 100, a rectangle of 100 by 50 at (50, 25) gets the anchors
        // (0.25, 0.25) and (0.75, 0.75). The clamp keeps anchors inside the parent.
        const auto share = [&](Vec2 point) {
            return Vec2{std::clamp(point.x / room.x, 0.0F, 1.0F), std::clamp(point.y / room.y, 0.0F, 1.0F)};
        };
        const Vec2 corner = GetBottomLeftCornerDisplacementFromParentBottomLeftCorner(object);
        object.SetAnchors(share(corner), share(corner + object.Size()));
    }
    // New anchors alone would leave the old offsets in force, so these are zeroed last.
    BringRectToAnchorsFor(object);
}

void BringRectToAnchorsFor(std::span<const Handle<SceneObject>> objects) {
    for (const auto& object : objects) {
        BringRectToAnchorsFor(*object);
    }
}

void BringAnchorsToRectFor(std::span<const Handle<SceneObject>> objects) {
    for (const auto& object : objects) {
        BringAnchorsToRectFor(*object);
    }
}

void GrowSizeDirectionally(Transform& rt, RectEdge edge, float amount) {
    // Indexed by the value of RectEdge, so the order must match its enumerators.
    constexpr Vec2 Outwards[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const Vec2 direction = Outwards[static_cast<std::size_t>(edge)];
    // Squaring the direction drops its sign, so the size grows whichever edge is chosen. For the
    // left edge and an amount of 10, the width gains 10 and the position moves by -5.
    rt.SetSize(rt.Size() + direction * direction * amount);
    rt.SetLocalPosition(rt.LocalPosition() + direction * (amount / 2));
}

std::optional<CharQuad> GetCharQuadVertsInObjectSpaceUnscaledByCanvas(const Text& text, int charIndex) {
    return CornersOf(text, charIndex, [](Vec2 corner) { return corner * Screen::ScaleFactor(); });
}

std::optional<CharQuad> GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(const Text& text,
                                                                             int charIndex) {
    return CornersOf(text, charIndex, [](Vec2 corner) { return corner; });
}

std::optional<CharQuad> GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(const Text& text, int charIndex) {
    return CornersOf(text, charIndex, [&](Vec2 corner) { return text.Object().ToWorld(corner); });
}

std::optional<Vec2> GetCharQuadCenterPositionInObjectSpaceScaledByCanvas(const Text& text, int charIndex) {
    return Midway(GetCharQuadVertsPositionsInObjectSpaceScaledByCanvas(text, charIndex), 2);
}

std::optional<Vec2> GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(const Text& text, int charIndex) {
    return Midway(GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(text, charIndex), 2);
}

std::optional<Vec2> GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(const Text& text, int charIndex) {
    return Midway(GetCharQuadVertsPositionsInWorldSpaceScaledByCanvas(text, charIndex), 3);
}

} // namespace UIUtil
} // namespace Qingya::Velk
