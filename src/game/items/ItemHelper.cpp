/*
 * Runs the game's single item store and keeps its live items, bags and flag index in step with the
 * saved counts. Init comes first: it opens the save, creates the items and indexes the flags.
 * After that AddItem and UseItem change an item and then store its new count. Item pointers handed
 * out are borrowed and must not be kept past the item's removal or the next Init.
 */
#include "game/items/ItemHelper.h"

#include "config/ConfigManager.h"
#include "framework/pool/ObjectPoolManager.h"
#include "game/items/ItemSaveData.h"
#include "platform/core/Application.h"

#include <map>
#include <stdexcept>

namespace Qingya::GameLogic::ItemHelper {
namespace {

using cfg::Items::ItemCfg;

// Items owns the objects and Bags only points at them, so an item that goes must leave both. The
// save data is borrowed and has to outlive its use here.
struct ItemStore {
    ItemSaveData* SaveData = nullptr;
    std::map<int, std::shared_ptr<Item>> Items;
    std::map<int, std::vector<Item*>> Bags; // each in the order its items came
    // By id rather than by item, so that a flag never leads to an item that has been removed.
    std::map<std::string, int, std::less<>> IdsByFlag;
    std::map<int, std::vector<const ItemCfg*>> RowsByKind;
};

ItemStore& Store() {
    return Global<ItemStore>();
}

ItemSaveData& File() {
    if (!Store().SaveData) {
        throw std::logic_error("The item store is used before it is loaded.");
    }
    return *Store().SaveData;
}

Item& CreateItem(const ItemCfg& row, int count) {
    auto& pools = *Velk::ObjectPoolManager::Instance();
    // A flagged row needs the watchable type, which RegisterOnValueChanged looks for with its
    // cast.
    std::shared_ptr<Item> item = row.Flag.empty() ? pools.Spawn<Item>() : pools.Spawn<ItemHasEvent>();
    item->Init(row, count);
    if (row.BagType > 0) {
        Store().Bags[row.BagType].push_back(item.get());
    }
    return *(Store().Items[row.ID] = std::move(item));
}

// Everything that removing an item takes, but for its bag and the write.
void Discard(Item& item) {
    // Read first, because the object is given up before the id is last needed.
    const int id = item.ID();
    File().RemoveData(id, false);
    item.OnRecover();
    Store().Items.erase(id);
}

// A flag that two rows share ends the scan.
void IndexFlags() {
    for (const ItemCfg& row : Config().Item.DataList()) {
        if (row.Flag.empty()) {
            continue;
        }
        // Creates a currency at 0 even if the player never had any, so that screens can already
        // watch it.
        if (!GetItem(row.ID)) {
            AddItem(row.ID, 0);
        }
        if (!Store().IdsByFlag.emplace(row.Flag, row.ID).second) {
            return;
        }
    }
}

const int* FindId(std::string_view itemFlag) {
    const auto found = Store().IdsByFlag.find(itemFlag);
    return found == Store().IdsByFlag.end() ? nullptr : &found->second;
}

bool Holds(const Item* item, int num) {
    return item && item->LeftNum() >= num;
}

} // namespace

void Init(ItemSaveData& itemSaveData) {
    Store() = {};
    // Must precede IndexFlags, whose calls to AddItem reach the save through File and would throw.
    Store().SaveData = &itemSaveData;
    itemSaveData.Open();
    for (const auto& [id, count] : itemSaveData.Data) {
        // An id without a row stays in the file, in case a later table brings it back.
        if (const ItemCfg* row = GetItemCfg(id)) {
            // Takes the saved count as it stands and writes nothing back, unlike AddItem.
            CreateItem(*row, count);
        }
    }
    IndexFlags();
}

void SaveData() {
    File().SaveData();
}

Item* AddItem(int id, int num) {
    Item* item = GetItem(id);
    if (!item) {
        const ItemCfg* row = GetItemCfg(id);
        if (!row) {
            return nullptr;
        }
        item = &CreateItem(*row, 0);
        File().AddData(id, 0, false);
    }
    item->AddNum(num);
    // Stores the count that the item ended up with, not the sum asked for, since AddNum may have
    // cut it.
    File().SetData(id, item->LeftNum(), true);
    return item;
}

Item* AddItemByFlag(std::string_view itemFlag, int num) {
    const int* id = FindId(itemFlag);
    return id ? AddItem(*id, num) : nullptr;
}

void AddItems(const std::vector<GoodsInfo>& goods) {
    for (const GoodsInfo& entry : goods) {
        AddItem(entry.ID, entry.Num);
    }
}

bool UseItem(int id, int num) {
    Item* item = GetItem(id);
    // Refuses 0 and negative numbers; Item::Use would turn -5 into a gain of 5.
    if (num <= 0 || !item || !item->Use(num)) {
        return false;
    }
    // Using 3 of 3 removes an item that lies in a bag, and pointers to it end there. One without a
    // bag stays at 0.
    if (item->LeftNum() == 0 && item->Cfg().BagType > 0) {
        RemoveItem(*item);
    } else {
        File().SetData(id, item->LeftNum(), true);
    }
    return true;
}

void RemoveItem(Item& item) {
    // Comes before Discard, which gives the object up while the bag would still point at it.
    std::erase(Store().Bags[item.Cfg().BagType], &item);
    Discard(item);
    SaveData();
}

void ClearBag(int bagType) {
    // The bag is emptied first and its old list walked, so nothing is erased from it during the
    // loop. The whole bag then costs one write.
    const auto items = std::exchange(Store().Bags[bagType], {});
    for (Item* item : items) {
        Discard(*item);
    }
    if (!items.empty()) {
        SaveData();
    }
}

Item* GetItem(int id) {
    const auto found = Store().Items.find(id);
    return found == Store().Items.end() ? nullptr : found->second.get();
}

Item* GetItemByFlag(std::string_view itemFlag) {
    const int* id = FindId(itemFlag);
    return id ? GetItem(*id) : nullptr;
}

bool IsEnough(int id, int num) {
    return Holds(GetItem(id), num);
}

bool IsEnough(std::string_view itemFlag, int num) {
    return Holds(GetItemByFlag(itemFlag), num);
}

std::vector<Item*> GetItemListByType(int type, int bagType) {
    // A copy, so filtering leaves the bag itself alone. A negative type returns the whole bag.
    auto items = Store().Bags[bagType];
    if (type >= 0) {
        std::erase_if(items, [type](const Item* item) { return item->Cfg().Type != type; });
    }
    return items;
}

const ItemCfg* GetItemCfg(int id) {
    return Config().Item.GetOrDefault(id);
}

const std::vector<const ItemCfg*>& GetItemCfgListByType(int type) {
    // The table is scanned once per type, even if nothing matches. Adding other types leaves the
    // returned reference valid, but the next Init ends it.
    const auto [entry, isNew] = Store().RowsByKind.try_emplace(type);
    if (isNew) {
        for (const ItemCfg& row : Config().Item.DataList()) {
            if (row.Type == type) {
                entry->second.push_back(&row);
            }
        }
    }
    return entry->second;
}

void RegisterOnValueChanged(std::string_view itemFlag, const Action<int>& onValueChanged) {
    // Does nothing for an unknown flag. The listener belongs to the item object, so it must be
    // registered again after the item is removed or the store is loaded anew.
    if (auto* item = dynamic_cast<ItemHasEvent*>(GetItemByFlag(itemFlag))) {
        item->RegisterOnValueChanged(onValueChanged);
    }
}

void UnRegisterOnValueChanged(std::string_view itemFlag, const Action<int>& onValueChanged) {
    if (auto* item = dynamic_cast<ItemHasEvent*>(GetItemByFlag(itemFlag))) {
        item->UnRegisterOnValueChanged(onValueChanged);
    }
}

} // namespace Qingya::GameLogic::ItemHelper
