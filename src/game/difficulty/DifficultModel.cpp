/*
 * Holds the chosen and the highest unlocked difficulty and writes both as one record whenever
 * either changes. Loading fits the saved levels to the current table; a player without a record
 * starts at FirstLevel and has a record written at once.
 */
#include "game/difficulty/DifficultModel.h"

#include "config/ConfigManager.h"
#include "game/storage/UserRecordAccess.h"

namespace Qingya::GameLogic {

namespace {

struct DifficultData {
    static constexpr const char* FileName = "DifficultData";

    int CurSelectDiff = DifficultModel::FirstLevel;
    int UnlockedDiff = DifficultModel::FirstLevel;
    std::string uid{};
    QINGYA_FIELDS(CurSelectDiff, UnlockedDiff, uid)
};

// The saved level, or the nearest below it when the table has since lost it.
int NearestKnownLevel(int saved) {
    // With rows 1, 2 and 4, a saved 3 becomes 2.
    int nearest = DifficultModel::FirstLevel;
    for (const auto& row : Config().Difficult.DataList()) {
        if (row.Level <= saved) {
            nearest = std::max(nearest, row.Level);
        }
    }
    return nearest;
}

} // namespace

void DifficultModel::SetCurSelect(int diff) {
    if (diff != _curSelectDiff && diff <= _unlockedDiff) {
        _curSelectDiff = diff;
        SaveData();
    }
}

void DifficultModel::PassCurrentDifficult() {
    // Only a win on the highest unlocked level counts: with 3 unlocked, winning on 1 changes
    // nothing. The chosen level stays as it was.
    if (_curSelectDiff == _unlockedDiff && Config().Difficult.GetOrDefault(_unlockedDiff + 1)) {
        ++_unlockedDiff;
        SaveData();
    }
}

void DifficultModel::LoadData() {
    const auto record = LoadRecord<DifficultData>();
    _curSelectDiff = record ? NearestKnownLevel(record->CurSelectDiff) : FirstLevel;
    _unlockedDiff = record ? NearestKnownLevel(record->UnlockedDiff) : FirstLevel;
    if (!record) {
        SaveData();
    }
}

void DifficultModel::SaveData() {
    SaveRecord(DifficultData{.CurSelectDiff = _curSelectDiff, .UnlockedDiff = _unlockedDiff});
}

} // namespace Qingya::GameLogic
