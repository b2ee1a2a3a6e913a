#pragma once

#include "framework/architecture/Architecture.h"
#include "game/resources/MaxValueRes.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

// The energy and the spirit stones of the running life.
class ResModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    // Replaces the energy by a full gauge that rewards may overfill. Its listeners are dropped.
    void SetEnergy(int initMaxEnergy);

    void EnergyChangeRegister(const Action<>& action) { Energy.RegistValueChangeAction(action); }
    void ClearAllRegister() { Energy.ClearValueChangeAction(); }

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override {}

    // A continued life starts its year with full energy.
    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

    MaxValueRes Energy;
    SingleValueRes Stone;
};

} // namespace Qingya::GameLogic
