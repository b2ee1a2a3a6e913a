#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"
#include "game/storage/Events.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Qingya::Velk {
class IGameSave;
}

namespace Qingya::GameLogic {

// Saves the running life and brings it back. Its file exists from a life's first day until its end.
class GameStorageSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    static constexpr const char* FileName = "GlobalStorageSaveData";

    explicit GameStorageSystem(Velk::IGameSave& gameSave);
    ~GameStorageSystem() override;

    // Participants are loaded and saved in the order in which they registered.
    void Register(IStorageOperation& storageOperation) { _storageOperations.push_back(&storageOperation); }

    // Continuing, in three steps: is there a readable life, is it this user's, then hand it to the models.
    bool CheckHasEffectiveData();
    bool CheckisDataLigle();
    void UseData();

    // Neither touches the file of another user. A save that fails leaves the life in memory; the store
    // tries it again with the next write.
    void SaveData();
    void DeleteData();

    // What the player has yet to hear of the saves: a failure when one begins or its cause changes, and
    // the first moment after it that everything is written. Given once.
    std::optional<SaveNotice> TakeSaveNotice();

    // The parts of the above. LoadData answers whether a record was read; if not, the current one is empty.
    bool IsHasData() const;
    bool LoadData();
    bool MakeData();
    void ClearData();

    void CreateNewWorld(const CreateCfg&) override {}
    void NextYear() override {}
    void ReCoverRegister() override {}

private:
    void StartEmptyRecord();
    void OnWritten(const std::string& filename, Velk::SaveResult result);
    void Announce(SaveNotice notice);

    Velk::IGameSave& _iGameSave;
    std::vector<IStorageOperation*> _storageOperations;
    std::unique_ptr<GlobalStorageSaveData> _globalStorageSaveData;
    bool _isAnotherUsers = false;

    std::optional<int> _madeYear;             // in the run record last handed to the store
    std::optional<int> _keptYear;             // in its file
    std::optional<Velk::SaveResult> _failure; // since everything was last written
    std::optional<SaveNotice> _saveNotice;
};

} // namespace Qingya::GameLogic
