/*
 * Keeps the list of treasures in step with the item store: gaining one adds its item, and a new
 * world empties both the bag and the list. Loading goes through Restore, which fills the list
 * alone and adds no items.
 */
#include "game/treasures/TreasuresModel.h"

#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"
#include "game/items/ItemHelper.h"
#include "game/storage/GlobalStorageSaveData.h"

#include <algorithm>

namespace Qingya::GameLogic {

const std::vector<Treasure>& TreasuresModel::GetTreasuresAndSort() {
    std::ranges::stable_sort(_treasures, {}, [](const Treasure& treasure) {
        const auto quality = treasure.GetTreasureCfg().ItemID_Ref->Quality;
        // Negating the quality puts the highest first in an ascending sort. Qualities 4, 2, 4 with
        // ids 9, 3, 7 give the keys (-4, 9), (-2, 3), (-4, 7) and so the order 7, 9, 3.
        return std::pair(-static_cast<int>(quality), treasure.Id());
    });
    return _treasures;
}

const Treasure* TreasuresModel::GetTreasure(int id) const {
    const auto found = std::ranges::find(_treasures, id, &Treasure::Id);
    // The pointer leads into the vector, so adding, sorting or clearing can leave it dangling or
    // on another treasure.
    return found == _treasures.end() ? nullptr : &*found;
}

void TreasuresModel::AddTreasure(Treasure treasure) {
    ItemHelper::AddItem(treasure.Id(), 1);
    _treasures.push_back(treasure);
}

void TreasuresModel::CreateNewWorld(const CreateCfg&) {
    ItemHelper::ClearBag(BagIds::Treasures);
    _treasures.clear();
}

void TreasuresModel::UseData(const GlobalStorageSaveData& record) {
    _treasures.clear();
    // A record without the list loads as no treasures.
    for (const int id : record._treasures.value_or(std::vector<int>{})) {
        Restore(id);
    }
}

void TreasuresModel::MakeData(GlobalStorageSaveData& record) {
    auto& ids = record._treasures.emplace();
    for (const Treasure& treasure : _treasures) {
        ids.push_back(treasure.Id());
    }
}

// Until a life is created or continued, the list holds the treasures that lie in the package's bag.
void TreasuresModel::OnInit() {
    _treasures.clear();
    for (const Item* item : ItemHelper::GetItemListByType(ItemKinds::Treasure, BagIds::Package)) {
        Restore(item->ID());
    }
}

void TreasuresModel::Restore(int id) {
    if (const auto* row = FindSavedRow(Config().Treasure, id, "treasure")) {
        _treasures.emplace_back(*row);
    }
}

} // namespace Qingya::GameLogic
