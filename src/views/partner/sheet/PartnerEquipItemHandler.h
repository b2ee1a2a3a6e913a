#pragma once

#include "game/items/Equip.h"
#include "views/partner/sheet/ItemHandler.h"

namespace Qingya::View {

// A piece in the partner sheet's bag. A tap opens its tips there.
class PartnerEquipItemHandler final : public ItemHandler {
public:
    void RefreshShow(GameLogic::EquipPtr equip);

    GameLogic::EquipPtr Equip;
    Handle<SceneObject> spine = Bind("Icon/LightSpine");

private:
    void Awake() override;
};

class PartnerEquipGridAdapter final : public ListAdapter<GameLogic::EquipPtr, PartnerEquipItemHandler> {
    void BindCell(PartnerEquipItemHandler& cell, const GameLogic::EquipPtr& equip, int) override {
        cell.RefreshShow(equip);
    }
};

// The bag as a list, which is a grid whose template has one column.
using PatnerEquipListAdapter = PartnerEquipGridAdapter;

} // namespace Qingya::View
