/*
 * Gives a topmost canvas its place on screen and turns sorting, fading and input blocking into
 * properties of the drawn item. The setters keep each value for the getters, then hand it on
 * through Present. Enabling and disabling goes straight to the visual, if the object has one.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Screen.h"
#include "platform/canvas/quick/ItemVisual.h"
#include "platform/canvas/quick/Stage.h"

#include <algorithm>

namespace Qingya {
namespace {

// More than the whole range of orders.
constexpr double DepthOfLayer = 1e10;

} // namespace

Canvas::Canvas() {
    SceneObject& object = Object();
    // An object that has a visual already, or sits under another canvas, is left as it is.
    if (object.GetVisual() || (object.Parent() && object.Parent()->GetComponentInParent<Canvas>())) {
        return;
    }
    if (Stage* stage = Stage::Current()) {
        object.ShowWith(ItemVisual::MakeBlank(object, stage->CanvasItem()));
        object.SetAnchors({0, 0}, {1, 1});
        object.SetOffsets({}, {});
    } else {
        object.SetSize(Screen::CanvasSize());
        object.SetWorldPosition(Screen::CanvasSize() / 2);
    }
}

void Canvas::SetSorting(int layer, int order) {
    _layer = layer;
    _order = order;
    // Layer 1 with order -5 gives 9999999995, still above layer 0 with the highest int order,
    // 2147483647.
    const double depth = layer * DepthOfLayer + order;
    Present("z", depth);
    // The walk ends at the nearest canvas, because depths are compared only within it.
    for (auto holder = Object().Parent(); holder && holder->GetVisual() && !holder->GetComponent<Canvas>();
         holder = holder->Parent()) {
        holder->GetVisual()->Set("z", std::max(depth, ValueOr(holder->GetVisual()->Get("z"), 0.0)));
    }
}

void Canvas::OnEnabledChanged() {
    if (ItemVisual* visual = ItemVisual::Of(Object())) {
        visual->SetCanvasEnabled(Enabled());
    }
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0F, 1.0F);
    Present("opacity", double{_alpha});
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
    Present("blocksRaycasts", blocks);
}

} // namespace Qingya
