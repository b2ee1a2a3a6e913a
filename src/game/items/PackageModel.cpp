/*
 * Keeps two lists for the current life, unworn equipment and plot item ids, and empties the
 * matching bags of the item store along with them. A new life clears both lists, a new year trims
 * only the equipment, and UseData and MakeData carry both from and to the run record.
 */
#include "game/items/PackageModel.h"

#include "config/ConfigManager.h"
#include "game/helpers/RedDotHelper.h"
#include "game/items/ItemHelper.h"
#include "game/storage/GlobalStorageSaveData.h"

#include <algorithm>

namespace Qingya::GameLogic {

bool PackageModel::InPackage(const EquipPtr& equip) const {
    // Compares pointers: another piece with equal values does not count.
    return std::ranges::find(_equipments, equip) != _equipments.end();
}

void PackageModel::AddEquip(EquipPtr equip) {
    if (equip) {
        _equipments.push_back(std::move(equip));
    }
}

void PackageModel::AddEquip(const std::vector<EquipPtr>& equips) {
    for (const EquipPtr& equip : equips) {
        AddEquip(equip);
    }
}

void PackageModel::RemoveEquip(EquipPtr equip) {
    std::erase(_equipments, equip);
}

void PackageModel::Sort() {
    // Stable, so pieces of equal quality keep the order in which they were added.
    std::ranges::stable_sort(_equipments, std::greater{}, [](const EquipPtr& equip) {
        return Config().Equip.Get(equip->Id).ItemID_Ref->Quality;
    });
}

void PackageModel::AddItem(const std::vector<int>& ids) {
    _plotItems.insert(_plotItems.end(), ids.begin(), ids.end());
}

void PackageModel::CreateNewWorld(const CreateCfg&) {
    _equipments.clear();
    ItemHelper::ClearBag(BagIds::Package);
    _plotItems.clear();
    ItemHelper::ClearBag(BagIds::PlotItems);
    // Red dots outlive a life, and this one would announce equipment that is gone.
    RedDotHelper::CancelEquipRedDot();
}

void PackageModel::NextYear() {
    // Must come before the cut, which drops the tail: of 34 pieces the last 4 in sorted order are
    // lost.
    Sort();
    if (std::ssize(_equipments) > MAX_NUM) {
        _equipments.resize(MAX_NUM);
    }
    // The PlotItems bag is left alone here; only a new life empties it.
    ItemHelper::ClearBag(BagIds::Package);
}

void PackageModel::UseData(const GlobalStorageSaveData& record) {
    // A record without this field gives an empty list, so nothing of the life before remains.
    _equipments = LoadEquips(record._equipments.value_or(std::vector<Equip>{}));
    _plotItems = record._plotItems.value_or(std::vector<int>{});
}

void PackageModel::MakeData(GlobalStorageSaveData& record) {
    record._equipments = SaveEquips(_equipments);
    record._plotItems = _plotItems;
}

} // namespace Qingya::GameLogic
