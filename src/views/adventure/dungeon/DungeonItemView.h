/*
 * Declares the screen that lists a run's equipment. Its opener hands over the pieces in the
 * parameter, the controller binds the parts of the layout, and the view fills the one with the
 * other.
 */
#pragma once

#include "game/items/Equip.h"
#include "views/common/GameView.h"
#include "views/partner/sheet/RewardEquipTips.h"

#include <vector>

namespace Qingya::View {

struct DungeonItemViewParam : Velk::UIViewParam {
    std::vector<EquipPtr> Equips;
};

struct DungeonItemViewController final : Velk::UIController {
    Handle<Button> ButtonClose = Bind("Panel/BtnClose");
    Handle<ScrollView> Scroll = Bind("Panel/Scroll");
    Handle<SceneObject> Package = Bind("Panel/Scroll/Package");
    Handle<SceneObject> Empty = Bind("Panel/Empty");
    // Copied for each piece. It lies outside `Package`, whose children are destroyed at every
    // showing.
    Handle<SceneObject> ItemEquip = Bind("ItemEquip");
    Handle<RewardEquipTips> EquipTips = Bind("RewardTips");
};

// The equipment found in this run so far, best first.
class DungeonItemView final : public GameViewOf<DungeonItemViewController, DungeonItemViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"DungeonItemView"};

private:
    void OnCreate() override;
    void OnShow() override;
};

} // namespace Qingya::View
