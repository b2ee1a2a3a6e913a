/*
 * Keeps the year, stage, difficulty and name of the running life; beginning, continuing and
 * turning a year each put the stage back to Plot, and MakeData leaves it out.
 */
#include "game/world/WorldModel.h"

#include "game/storage/GlobalStorageSaveData.h"

namespace Qingya::GameLogic {

void WorldModel::CreateNewWorld(const CreateCfg& cfg) {
    _year = FirstYear;
    _stage = WorldStage::Plot;
    _difficult = cfg.difficult;
    _name = cfg.name;
}

void WorldModel::NextYear() {
    ++_year;
    _stage = WorldStage::Plot;
}

void WorldModel::UseData(const GlobalStorageSaveData& record) {
    _year = record.Year;
    _stage = WorldStage::Plot;
    _difficult = record._difficult;
    // A record without a name loads as an empty one.
    _name = record._name.value_or("");
}

void WorldModel::MakeData(GlobalStorageSaveData& record) {
    record.Year = _year;
    record._difficult = _difficult;
    record._name = _name;
}

} // namespace Qingya::GameLogic
