/*
 * Waits, resolves a target, then lays the object out by stretchMode. Fullscreen copies the
 * target's position and size, while the four edge modes share reachOut, which works from the
 * object's own size and the shared area of SafeAreaAdapter.
 */
#include "framework/ui/components/RectTransformSizeFitter.h"

#include "framework/extensions/RectTransformExtension.h"
#include "framework/ui/components/SafeAreaAdapter.h"
#include "platform/core/Log.h"

namespace Qingya::Velk {

Task<> RectTransformSizeFitter::FitOnceSettled() {
    co_await WaitFrames(2);
    Fit();
}

void RectTransformSizeFitter::Fit() {
    using namespace RectTransformExtension;
    SceneObject& own = Object();
    // Each step up overwrites the last, so the loop ends on the topmost ancestor. The result stays
    // in target for later calls; an object without a parent leaves it empty.
    if (!target) {
        for (auto ancestor = own.Parent(); ancestor; ancestor = ancestor->Parent()) {
            target = ancestor;
        }
    }
    // The edge modes never read the target, yet they stop here too without one.
    if (!target) {
        Log::Error("Cannot apply - no target found on {}", own.Name());
        return;
    }

    const Vec2 size = own.Size();
    // Puts the pivot on the inner side and pushes the outer edge out by the strip. With length 80
    // and strip 100 the inset is -100 and the size 180, so the inner edge still lies 80 from the
    // parent's edge.
    const auto reachOut = [&](AnchorPresets anchors, PivotPresets pivot, RectEdge edge, float length,
                              float strip) {
        SetPivot(SetAnchor(own, anchors), pivot);
        SetInsetAndSizeFromParentEdgeWithCurrentAnchors(own, edge, -strip, length + strip);
    };
    const Rect safe = SafeAreaAdapter::SafeArea();
    const Vec2 farStrips = Screen::Size() - safe.Max();
    switch (stretchMode) {
    case StretchMode::Fullscreen:
        SetPivot(SetAnchor(own, AnchorPresets::StretchAll), PivotPresets::MiddleCenter);
        own.SetWorldPosition(target->WorldPosition());
        own.SetSize(target->Size());
        break;
    case StretchMode::Top:
        reachOut(AnchorPresets::HorizontalStretchTop, PivotPresets::BottomCenter, RectEdge::Top, size.y,
                 farStrips.y);
        break;
    case StretchMode::Bottom:
        reachOut(AnchorPresets::HorizontalStretchBottom, PivotPresets::TopCenter, RectEdge::Bottom, size.y,
                 safe.y);
        break;
    case StretchMode::Left:
        reachOut(AnchorPresets::VerticalStretchLeft, PivotPresets::MiddleRight, RectEdge::Left, size.x,
                 safe.x);
        break;
    case StretchMode::Right:
        reachOut(AnchorPresets::VerticalStretchRight, PivotPresets::MiddleLeft, RectEdge::Right, size.x,
                 farStrips.x);
        break;
    }
}

} // namespace Qingya::Velk
