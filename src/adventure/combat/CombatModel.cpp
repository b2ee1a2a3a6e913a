/*
 * Carries the end of the double-speed period to and from the save record; a record without combat
 * data yields a default time.
 */
#include "adventure/combat/CombatModel.h"

#include "game/storage/GlobalStorageSaveData.h"

namespace Qingya::GameLogic {

void CombatModel::UseData(const GlobalStorageSaveData& record) {
    SpeedUpEndTime = record._combatData.value_or(CombatData{}).SpeedUpEndTime;
}

void CombatModel::MakeData(GlobalStorageSaveData& record) {
    record._combatData = CombatData{SpeedUpEndTime};
}

} // namespace Qingya::GameLogic
