/*
 * Keeps the watched flag of the opening story in step with its saved record. The flag is loaded
 * when the model starts, and SetWatchStatus saves it at once.
 */
#include "game/plots/StartPlotModel.h"

#include "game/storage/UserRecordAccess.h"

namespace Qingya::GameLogic {

namespace {

struct StartPlotModelData {
    static constexpr const char* FileName = "StartPlotModelData";

    bool _isWatched = false;
    std::string uid{};
    QINGYA_FIELDS(_isWatched, uid)
};

} // namespace

void StartPlotModel::SetWatchStatus(bool isWatched) {
    _isWatched = isWatched;
    SaveData();
}

void StartPlotModel::LoadData() {
    if (const auto record = LoadRecord<StartPlotModelData>()) {
        _isWatched = record->_isWatched;
    } else {
        // A player without a record gets one here, saying not watched.
        SetWatchStatus(false);
    }
}

void StartPlotModel::SaveData() {
    SaveRecord(StartPlotModelData{._isWatched = _isWatched});
}

} // namespace Qingya::GameLogic
