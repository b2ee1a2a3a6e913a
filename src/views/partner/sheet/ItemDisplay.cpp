/*
 * Shared helpers that turn a piece of equipment or an item row into pictures. ItemOf leads from a
 * piece to its item row, and the other helpers work from that row's quality and icon.
 */
#include "views/partner/sheet/ItemDisplay.h"

#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"

#include <algorithm>

namespace Qingya::View::ItemDisplay {

using cfg::Items::EQuality;
using GameLogic::EquipPtr;

const ItemCfg& ItemOf(const GameLogic::Equip& equip) {
    // Both lookups are dereferenced unchecked, so the Id must have a row with its item reference
    // resolved.
    return *Config().Equip.Get(equip.Id).ItemID_Ref;
}

std::vector<EquipPtr> SortedByQuality(std::vector<EquipPtr> equips) {
    // Stable, so pieces of equal quality keep the order they came in.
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

void ShowItem(const ItemCfg& item, const Handle<Image>& frame, const Handle<Image>& icon) {
    SpriteHelper::SetQualityBg(item.Quality, frame);
    SetIcon(item, icon);
}

void FillCell(SceneObject& cell, const ItemCfg& item) {
    ShowItem(item, cell.Get<Image>(), cell.Get<Image>("Icon"));
    cell.Get("Icon/LightSpine")->SetActive(Glows(item));
}

} // namespace Qingya::View::ItemDisplay
