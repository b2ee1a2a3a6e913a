/*
 * Ties a badge to one node of the red-dot tree; Path must be set before init, which both
 * subscribes and shows the node's present value.
 */
#include "game/helpers/RedDotUI.h"

#include "framework/reddot/RedDotMananger.h"

namespace Qingya::GameLogic {

void RedDotUI::init() {
    auto& tree = *Velk::RedDotMananger::Instance();
    if (!std::exchange(_isInit, true)) {
        tree.RemoveAllListener(Path);
        tree.AddListener(Path, {this, &RedDotUI::Show});
    }
    Show(tree.GetValue(Path));
}

void RedDotUI::OnDisable() {
    if (auto* tree = Path.empty() ? nullptr : Velk::RedDotMananger::Instance()) {
        tree->RemoveAllListener(Path);
    }
}

} // namespace Qingya::GameLogic
