/*
 * Sets up, saves and restores the energy and stones of a life.
 */
#include "game/resources/ResModel.h"

#include "config/ConfigManager.h"
#include "game/storage/GlobalStorageSaveData.h"

namespace Qingya::GameLogic {

void ResModel::SetEnergy(int initMaxEnergy) {
    Energy = MaxValueRes(initMaxEnergy, initMaxEnergy, 1, true);
}

void ResModel::CreateNewWorld(const CreateCfg&) {
    // The old life's listeners go, but the gauge itself is left as it is; SetEnergy replaces it.
    ClearAllRegister();
    Stone = SingleValueRes(Config().Vertical.InitStone);
}

void ResModel::UseData(const GlobalStorageSaveData& record) {
    SetEnergy(record.maxEnergy);
    Stone = SingleValueRes(record.Stone);
}

void ResModel::MakeData(GlobalStorageSaveData& record) {
    record.Energy = Energy.Value;
    // Loading rebuilds the gauge from this maximum.
    record.maxEnergy = Energy.MaxValue;
    record.Stone = Stone.Value;
}

} // namespace Qingya::GameLogic
