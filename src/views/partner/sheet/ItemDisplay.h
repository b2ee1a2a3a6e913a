#pragma once

#include "config/items/Items.h"
#include "game/items/Equip.h"
#include "platform/widgets/Widgets.h"

#include <vector>

// What the cells and tips panels of items have in common.
namespace Qingya::View::ItemDisplay {

using cfg::Items::ItemCfg;

// The item that gives a piece its name, picture and quality.
const ItemCfg& ItemOf(const GameLogic::Equip& equip);
// Highest quality first.
std::vector<GameLogic::EquipPtr> SortedByQuality(std::vector<GameLogic::EquipPtr> equips);
// Only the highest quality has the light effect.
bool Glows(const ItemCfg& item);

void SetIcon(const ItemCfg& item, const Handle<Image>& icon);
// The picture in the frame of its quality.
void ShowItem(const ItemCfg& item, const Handle<Image>& frame, const Handle<Image>& icon);
// The frame, picture and light of a fresh ItemCell.
void FillCell(SceneObject& cell, const ItemCfg& item);

} // namespace Qingya::View::ItemDisplay
