/*
 * Fills item cells and treasure tips from configuration rows, showing each object once its content
 * is set.
 */
#include "views/partner/sheet/ItemHandler.h"

#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void ItemHandler::BaseUpdata(const cfg::Items::ItemCfg& itemCfg) {
    ItemDisplay::ShowItem(itemCfg, BG, icon);
    SetActive(true);
}

void TipsHandler::ShowContent(const GameLogic::Treasure& t) {
    const auto& row = t.GetTreasureCfg();
    UpdateTreasureInfo(row.ID);
    SpriteHelper::SetQualityBg(row.ItemID_Ref->Quality, TreasureBg);
    SetActive(true);
}

void FabaoItemHandler::Awake() {
    // Reads the treasure at tap time, so a rebound cell opens its latest one. value() throws if
    // RefreshShow has not run yet.
    btn->OnClick.Set([this] { tip->ShowContent(treasure.value()); });
}

void FabaoItemHandler::RefreshShow(const GameLogic::Treasure& t) {
    treasure = t;
    BaseUpdata(*t.GetTreasureCfg().ItemID_Ref);
}

} // namespace Qingya::View
