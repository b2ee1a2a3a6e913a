#include "views/partner/sheet/ItemDisplay.h"

#include "config/ConfigManager.h"
#include "game/treasures/TreasureSystem.h"
#include "views/common/SpriteHelper.h"

#include <algorithm>

namespace Qingya::View::ItemDisplay {

using cfg::Items::EQuality;
using GameLogic::EquipPtr;

const ItemCfg& ItemOf(const GameLogic::Equip& equip) {
    return *Config().Equip.Get(equip.Id).ItemID_Ref;
}

std::vector<EquipPtr> SortedByQuality(std::vector<EquipPtr> equips) {
    std::ranges::stable_sort(equips, std::greater{},
                             [](const EquipPtr& equip) { return ItemOf(*equip).Quality; });
    return equips;
}

bool Glows(const ItemCfg& item) {
    return item.Quality == EQuality::RED;
}

void SetIcon(const ItemCfg& item, const Handle<Image>& icon) {
    SpriteHelper::SetSprite(item.AltasName, item.Icon, icon);
}

void SetFrameIfAny(const ItemCfg& item, const Handle<Image>& frame) {
    if (item.Quality != EQuality::WHITE) {
        SpriteHelper::SetQualityBg(item.Quality, frame);
    }
}

void FillCell(SceneObject& cell, const ItemCfg& item) {
    SetFrameIfAny(item, cell.Get<Image>());
    SetIcon(item, cell.Get<Image>("Icon"));
    cell.Get("Icon/LightSpine")->SetActive(Glows(item));
}

void DescribeTreasure(const cfg::Items::TreasureCfg& treasure, Text& name, Text& quality, Text& description) {
    const ItemCfg& item = *treasure.ItemID_Ref;
    const Color color = GameLogic::TreasureSystem::GetWihtePanelColor(item.Quality);
    name.SetText(item.Name);
    name.SetColor(color);
    quality.SetText("【" + treasure.QulityName + "】");
    quality.SetColor(color);
    description.SetText(item.Desc);
}

} // namespace Qingya::View::ItemDisplay
