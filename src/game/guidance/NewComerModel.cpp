/*
 * Keeps one player's newcomer flags and saves the whole record after each change, so no caller has
 * to save separately.
 */
#include "game/guidance/NewComerModel.h"

#include "game/storage/UserRecordAccess.h"

namespace Qingya::GameLogic {

void NewComerModel::SetNewComerStatus(bool isNewComer) {
    _newComerData.IsNewComer = isNewComer;
    SaveData();
}

void NewComerModel::EnterMainView() {
    _newComerData.HaveBeenToMainView = true;
    SaveData();
}

void NewComerModel::EnterDungeon() {
    _newComerData.HaveBeenToDungeon = true;
    SaveData();
}

void NewComerModel::GuidedCompletion() {
    // Can only turn the status off: a newcomer with one guide unseen stays one, and nobody becomes
    // one again.
    SetNewComerStatus(IsNewComer() && !(HaveBeenToMainView() && HaveBeenToDungeon()));
}

void NewComerModel::LoadData() {
    const auto record = LoadRecord<NewComerData>();
    _newComerData = record.value_or(NewComerData());
    if (!record) {
        SaveData();
    }
}

void NewComerModel::SaveData() {
    SaveRecord(_newComerData);
}

} // namespace Qingya::GameLogic
