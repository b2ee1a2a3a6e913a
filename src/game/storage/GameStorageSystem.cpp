#include "game/storage/GameStorageSystem.h"

#include "framework/save/IGameSave.h"
#include "game/helpers/StaticHelper.h"
#include "game/storage/Events.h"
#include "game/storage/GlobalStorageSaveData.h"
#include "platform/core/Strings.h"

namespace Qingya::GameLogic {

GameStorageSystem::GameStorageSystem(Velk::IGameSave& gameSave)
    : _iGameSave(gameSave), _globalStorageSaveData(std::make_unique<GlobalStorageSaveData>()) {
    // From the start: the lasting records are written while the models initialise.
    _iGameSave.OnWritten = {this, &GameStorageSystem::OnWritten};
}

GameStorageSystem::~GameStorageSystem() = default;

void GameStorageSystem::StartEmptyRecord() {
    *_globalStorageSaveData = {};
    _isAnotherUsers = false;
}

bool GameStorageSystem::IsHasData() const {
    return _iGameSave.FileExists(FileName);
}

bool GameStorageSystem::LoadData() {
    StartEmptyRecord();
    auto record = _iGameSave.Deserialize<GlobalStorageSaveData>(FileName);
    _madeYear = _keptYear = record ? std::optional(record->Year) : std::nullopt;
    if (record) {
        *_globalStorageSaveData = std::move(*record);
    }
    return record.has_value();
}

bool GameStorageSystem::CheckHasEffectiveData() {
    StartEmptyRecord();
    // Without the first test, the backup of a life that has ended would bring it back.
    return IsHasData() && LoadData();
}

bool GameStorageSystem::CheckisDataLigle() {
    auto& owner = _globalStorageSaveData->uid;
    if (IsBlank(owner.value_or(""))) {
        owner = StaticHelper::Instance().uid;
    }
    _isAnotherUsers = owner != StaticHelper::Instance().uid;
    if (_isAnotherUsers) {
        SendEvent(ExitGameEvent());
    }
    return !_isAnotherUsers;
}

void GameStorageSystem::UseData() {
    CheckisDataLigle();
    for (IStorageOperation* participant : _storageOperations) {
        participant->UseData(*_globalStorageSaveData);
    }
}

bool GameStorageSystem::MakeData() {
    for (IStorageOperation* participant : _storageOperations) {
        participant->MakeData(*_globalStorageSaveData);
    }
    _globalStorageSaveData->UpLevelPartners.reset();
    _globalStorageSaveData->uid = StaticHelper::Instance().uid;
    return true;
}

void GameStorageSystem::SaveData() {
    if (!_isAnotherUsers && MakeData()) {
        _madeYear = _globalStorageSaveData->Year;
        _iGameSave.Serialize(FileName, *_globalStorageSaveData);
    }
}

void GameStorageSystem::DeleteData() {
    if (!_isAnotherUsers) {
        _iGameSave.Delete(FileName);
        _madeYear = _keptYear = std::nullopt;
        StartEmptyRecord();
    }
}

std::optional<SaveNotice> GameStorageSystem::TakeSaveNotice() {
    // The year is that of the moment it is told: at start-up, the lasting records are written before the
    // life is read.
    if (_saveNotice) {
        _saveNotice->KeptYear = _keptYear;
    }
    return std::exchange(_saveNotice, std::nullopt);
}

void GameStorageSystem::OnWritten(const std::string& filename, Velk::SaveResult result) {
    if (filename == FileName && result == Velk::SaveResult::Saved) {
        _keptYear = _madeYear;
    }
    if (result != Velk::SaveResult::Saved) {
        if (_failure != result) {
            _failure = result;
            Announce({.Cause = result});
        }
    } else if (_failure && _iGameSave.IsAllSaved()) {
        _failure.reset();
        // A failure that nobody has shown yet is over, and with it all there was to tell.
        if (!std::exchange(_saveNotice, std::nullopt)) {
            Announce({.Cause = result});
        }
    }
}

void GameStorageSystem::Announce(SaveNotice notice) {
    _saveNotice = notice;
    SendEvent<SaveNoticeEvent>();
}

void GameStorageSystem::ClearData() {
    for (IStorageOperation* participant : _storageOperations) {
        participant->ClearData();
    }
}

} // namespace Qingya::GameLogic
