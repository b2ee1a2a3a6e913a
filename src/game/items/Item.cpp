/*
 * Holds the count of one item and sends each later change through SetLeftNum, which a currency
 * overrides to tell its listeners. The objects are pooled, so Init sets them up for each new use.
 */
#include "game/items/Item.h"

#include "config/items/Items.h"
#include "framework/pool/ObjectPoolManager.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace Qingya::GameLogic {

void Item::Init(const cfg::Items::ItemCfg& itemCfg, int num) {
    _cfg = &itemCfg;
    _id = itemCfg.ID;
    _leftNum = num;
}

void Item::OnRecover() {
    Velk::ObjectPoolManager::Instance()->Recycle(shared_from_this());
}

void Item::AddNum(int num) {
    int count = SaturatingAdd(_leftNum, num);
    // With a cap of 99, 95 plus 10 gives 99; a cap of 0 means no limit.
    if (_cfg->MaxNum > 0) {
        count = std::min(count, _cfg->MaxNum);
    }
    count = std::max(count, 0);
    if (count != _leftNum) {
        SetLeftNum(count);
    }
}

bool Item::Use(int num) {
    // All or nothing: asking for 5 of 3 takes none. The number must be positive, which UseItem
    // checks.
    if (_leftNum < num) {
        return false;
    }
    AddNum(-num);
    return true;
}

void ItemHasEvent::Init(const cfg::Items::ItemCfg& itemCfg, int num) {
    Item::Init(itemCfg, num);
    msgName = "Item." + itemCfg.Flag;
}

void ItemHasEvent::OnRecover() {
    // Otherwise the next currency to use this pooled object would inherit the listeners.
    _onValueChanged.Clear();
    Velk::ObjectPoolManager::Instance()->Recycle(std::static_pointer_cast<ItemHasEvent>(shared_from_this()));
}

void ItemHasEvent::SetLeftNum(int newValue) {
    Item::SetLeftNum(newValue);
    _onValueChanged(newValue);
}

} // namespace Qingya::GameLogic
