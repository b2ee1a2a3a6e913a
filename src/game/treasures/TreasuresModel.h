#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"
#include "game/treasures/Treasure.h"

#include <vector>

namespace Qingya::GameLogic {

// The treasures of this life, in the order gained or last sorted.
class TreasuresModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    const std::vector<Treasure>& GetTreasures() const { return _treasures; }
    // Best quality first, then by id. The list keeps that order.
    const std::vector<Treasure>& GetTreasuresAndSort();
    // Null when it is not owned.
    const Treasure* GetTreasure(int id) const;

    // Also puts its item into the item store.
    void AddTreasure(Treasure treasure);

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

private:
    void OnInit() override;

    void Restore(int id);

    std::vector<Treasure> _treasures;
};

} // namespace Qingya::GameLogic
