#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <vector>

namespace Qingya::GameLogic {

struct Equip;

struct EquipInfo {
    std::shared_ptr<GameLogic::Equip> Equip;
    int Num = 0;
};

struct TreasureInfo {
    int TreasureId = 0;
    int Num = 0;
};

// A note of the items that the last story step gave, for the pop-up that shows them. The items themselves
// have gone to their owners already.
class PlotTempItemModel final : public Velk::AbstractModel, public IWorldModel {
public:
    void AddEquip(int plotId, std::shared_ptr<Equip> equip, int num) {
        _equips[plotId].push_back({std::move(equip), num});
    }
    void AddItem(int plotId, int treasureId, int num) { _treasures[plotId].push_back({treasureId, num}); }

    // In the order given, or null when the step gave none. Good until the next step pays out.
    const std::vector<EquipInfo>* GetEquipsById(int id) const { return _equips.Find(id); }
    const std::vector<TreasureInfo>* GetItemsById(int id) const { return _treasures.Find(id); }

    void ClearData() {
        _equips.clear();
        _treasures.clear();
    }

    void CreateNewWorld(const CreateCfg&) override { ClearData(); }
    void NextYear() override { ClearData(); }

private:
    OrderedMap<int, std::vector<EquipInfo>> _equips;
    OrderedMap<int, std::vector<TreasureInfo>> _treasures;
};

} // namespace Qingya::GameLogic
