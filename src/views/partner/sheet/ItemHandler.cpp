#include "views/partner/sheet/ItemHandler.h"

#include "views/common/SpriteHelper.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void ItemHandler::BaseUpdata(const cfg::Items::ItemCfg& itemCfg) {
    SpriteHelper::SetQualityBg(itemCfg.Quality, BG);
    ItemDisplay::SetIcon(itemCfg, icon);
    SetActive(true);
}

void TipsHandler::Awake() {
    bg->OnClick.Set([this] { SetActive(false); });
}

void TipsHandler::ShowContent(const GameLogic::Treasure& t) {
    const auto& row = t.GetTreasureCfg();
    SpriteHelper::SetQualityBg(row.ItemID_Ref->Quality, BGicon);
    ItemDisplay::SetIcon(*row.ItemID_Ref, Icon);
    ItemDisplay::DescribeTreasure(row, *Name, *Qulity, *Desc);
    SetActive(true);
}

void FabaoItemHandler::Awake() {
    btn->OnClick.Set([this] { tip->ShowContent(treasure.value()); });
}

void FabaoItemHandler::RefreshShow(const GameLogic::Treasure& t) {
    treasure = t;
    BaseUpdata(*t.GetTreasureCfg().ItemID_Ref);
}

} // namespace Qingya::View
