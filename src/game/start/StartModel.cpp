#include "game/start/StartModel.h"

#include "framework/utils/TimeUtil.h"
#include "game/storage/UserRecordAccess.h"

namespace Qingya::GameLogic {

namespace {

struct StartData {
    static constexpr const char* FileName = "StartData";

    DateTime LastLoginTime;
    std::string uid{};
    QINGYA_FIELDS(LastLoginTime, uid)
};

} // namespace

void StartModel::SetTime(DateTime time) {
    if (!Velk::TimeUtil::IsSameDay(time, _lastLoginTime)) {
        _lastLoginTime = time;
        SaveData();
    }
}

void StartModel::LoadData() {
    if (const auto record = LoadRecord<StartData>()) {
        _lastLoginTime = record->LastLoginTime;
    } else {
        // The very first day counts as seen: a newcomer is not greeted with a notice.
        _lastLoginTime = Velk::TimeUtil::LocalNow();
        SaveData();
    }
}

void StartModel::SaveData() {
    SaveRecord(StartData{.LastLoginTime = _lastLoginTime});
}

} // namespace Qingya::GameLogic
