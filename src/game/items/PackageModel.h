#pragma once

#include "framework/architecture/Architecture.h"
#include "game/items/Equip.h"
#include "game/start/Contracts.h"

#include <vector>

namespace Qingya::GameLogic {

// The equipment of this life that nobody wears. It has no limit within a year.
class PackageModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    // How many pieces, the best first, are carried into a new year.
    static constexpr int MAX_NUM = 30;

    const std::vector<EquipPtr>& Equipments() const { return _equipments; }
    bool InPackage(const EquipPtr& equip) const;

    // A null piece is not taken.
    void AddEquip(EquipPtr equip);
    void AddEquip(const std::vector<EquipPtr>& equips);
    void RemoveEquip(EquipPtr equip);
    // Highest quality first.
    void Sort();

    void AddItem(int id) { _plotItems.push_back(id); }
    void AddItem(const std::vector<int>& ids);

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override;

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

private:
    std::vector<EquipPtr> _equipments;
    std::vector<int> _plotItems;
};

} // namespace Qingya::GameLogic
