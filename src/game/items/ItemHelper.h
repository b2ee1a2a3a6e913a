#pragma once

#include "config/Enums.h"
#include "game/GameIds.h"
#include "game/items/Item.h"

#include <string_view>
#include <vector>

namespace Qingya::GameLogic {

class ItemSaveData;

struct GoodsInfo {
    int ID = 0;
    cfg::Items::EQuality Quality{};
    int Num = 0;
};

// The item store: everything stackable that the player owns, the lasting currencies included. Every change
// is written to disk at once. An Item* is good until that item is removed.
namespace ItemHelper {

// Loads the store. Afterwards every flagged item exists, if only with a count of 0.
void Init(ItemSaveData& itemSaveData);
void SaveData();

// Gaining and losing: the count stays between 0 and the row's cap. Null for an unknown id or flag.
Item* AddItem(int id, int num);
Item* AddItemByFlag(std::string_view itemFlag, int num);
void AddItems(const std::vector<GoodsInfo>& goods);

// Spending: all or nothing. An item that lies in a bag leaves the store with its last unit.
bool UseItem(int id, int num);
void RemoveItem(Item& item);
void ClearBag(int bagType);

// What is owned.
Item* GetItem(int id);
Item* GetItemByFlag(std::string_view itemFlag);
bool IsEnough(int id, int num);
bool IsEnough(std::string_view itemFlag, int num);
// The bag's items of one kind, or all of them for a kind below 0. A missing bag is an empty one.
std::vector<Item*> GetItemListByType(int type, int bagType);

// What exists.
const cfg::Items::ItemCfg* GetItemCfg(int id);
const std::vector<const cfg::Items::ItemCfg*>& GetItemCfgListByType(int type);

// Watching a currency: the listener gets each new count.
void RegisterOnValueChanged(std::string_view itemFlag, const Action<int>& onValueChanged);
void UnRegisterOnValueChanged(std::string_view itemFlag, const Action<int>& onValueChanged);

} // namespace ItemHelper
} // namespace Qingya::GameLogic
