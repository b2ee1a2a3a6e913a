#pragma once

#include "game/storage/UserRecordModel.h"

namespace Qingya::GameLogic {

// The difficulty that the player has chosen, and the highest that may be chosen. Each change is saved.
class DifficultModel final : public UserRecordModel {
public:
    static constexpr int FirstLevel = 1;

    int CurSelectDiff() const { return _curSelectDiff; }
    int UnlockedDiff() const { return _unlockedDiff; }

    // Ignores a level that is still locked.
    void SetCurSelect(int diff);
    // The game was completed. On the highest unlocked level that unlocks the next, if there is one.
    void PassCurrentDifficult();

    void LoadData();
    void SaveData();

private:
    void OnInit() override { LoadData(); }

    int _curSelectDiff = FirstLevel;
    int _unlockedDiff = FirstLevel;
};

} // namespace Qingya::GameLogic
