#pragma once

#include "game/storage/UserRecordModel.h"
#include "platform/core/DateTime.h"

namespace Qingya::GameLogic {

// The last day on which the player opened the game, so that the notice board is shown once a day.
class StartModel final : public UserRecordModel {
public:
    // In local time.
    DateTime LastLoginTime() const { return _lastLoginTime; }
    // Takes effect only on another calendar day.
    void SetTime(DateTime time);

    void LoadData();
    void SaveData();

private:
    void OnInit() override { LoadData(); }

    DateTime _lastLoginTime;
};

} // namespace Qingya::GameLogic
