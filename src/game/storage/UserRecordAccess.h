/*
 * Loads and stores a model's lasting record, with the flag set by each load deciding whether later
 * saves may write.
 */
#pragma once

#include "game/helpers/StaticHelper.h"
#include "game/storage/Events.h"
#include "game/storage/OutSideGameStorageUtility.h"
#include "game/storage/UserRecordModel.h"
#include "platform/core/Strings.h"

namespace Qingya::GameLogic {

template <class Record>
std::optional<Record> UserRecordModel::LoadRecord() {
    auto record = GetUtility<OutSideGameStorageUtility>()->LoadData<Record>(Record::FileName);
    const bool isUnclaimed = record && IsBlank(record->uid);
    // A blank uid must not count as another user's, or SaveRecord below would refuse to adopt the
    // record.
    _isAnotherUsers = record && !isUnclaimed && record->uid != StaticHelper::Instance().uid;
    if (isUnclaimed) {
        SaveRecord(*record);
    } else if (_isAnotherUsers) {
        SendEvent(ExitGameEvent());
    }
    // SaveRecord stamps its own copy, so an adopted record is returned with its uid still blank.
    return record;
}

template <class Record>
void UserRecordModel::SaveRecord(Record record) {
    if (!_isAnotherUsers) {
        record.uid = StaticHelper::Instance().uid;
        GetUtility<OutSideGameStorageUtility>()->SaveData(Record::FileName, record);
    }
}

} // namespace Qingya::GameLogic
