#pragma once

#include "game/items/Equip.h"
#include "views/common/GameView.h"

namespace Qingya::View {

struct SaoDangItemViewParam : Velk::UIViewParam {
    std::vector<EquipPtr> Equips;
};

struct SaoDangItemViewController final : Velk::UIController {
    Handle<ScrollView> PackageRect = Bind("Panel/Scroll");
    Handle<SceneObject> Package = Bind("Panel/Scroll/Items");
    Handle<SceneObject> ItemEquip = Bind("ItemEquip");
    Handle<Button> ButtonConfirm = Bind("Panel/BtnConfirm");
};

// Shows a sweep's loot. The sweep is paid for and only confirming puts the loot into the bag, so there is no
// other way out.
class SaoDangItemView final : public GameViewOf<SaoDangItemViewController, SaoDangItemViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"SaoDangItemView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClickMaskArea() override {}

    void Confirm();

    std::vector<EquipPtr> _unclaimed;
};

} // namespace Qingya::View
