/*
 * Keeps the level and its cap through saves and new lives, and places the two areas that a strike
 * is judged against. The widths must be set before SetAreaPos, which derives the allowed range
 * from them.
 */
#include "adventure/tribulation/DuJieModel.h"

#include "game/storage/GlobalStorageSaveData.h"
#include "platform/core/Random.h"

namespace Qingya::GameLogic {

bool DuJieArea::Overlaps(const DuJieArea& other) const {
    return MiddlePos - width / 2 <= other.MiddlePos + other.width / 2 &&
           MiddlePos + width / 2 >= other.MiddlePos - other.width / 2;
}

void DuJieModel::UseData(const GlobalStorageSaveData& record) {
    // A record without these keys reads as 0, which is no level.
    _level = record.Level > 0 ? record.Level : FirstLevel;
    _maxLevel = record.MaxLevel > 0 ? record.MaxLevel : MortalMaxLevel;
}

// The bloodline's extra level is not written; EnterDuJie sets it again for each attempt.
void DuJieModel::MakeData(GlobalStorageSaveData& record) {
    record.Level = _level;
    record.MaxLevel = _maxLevel;
}

void DuJieModel::UpLevel() {
    // At the cap the call does nothing: with a cap of 6 and a bloodline adding 1, level 6 still
    // rises to 7.
    if (_level < _maxLevel + _specialBloodAddLevel) {
        ++_level;
    }
}

void DuJieModel::ClearLevel() {
    _level = FirstLevel;
    _maxLevel = MortalMaxLevel;
}

void DuJieModel::SetAreaPos() {
    for (DuJieArea* area : {&_blueArea, &_goldArea}) {
        // A width of 20 puts the middle between 10 and 90.
        area->MiddlePos = Random::Range(area->width / 2, TrackLength - area->width / 2);
    }
}

} // namespace Qingya::GameLogic
