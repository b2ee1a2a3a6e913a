#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"

#include <memory>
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

    // Neither touches the file of another user.
    void SaveData();
    void DeleteData();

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

    Velk::IGameSave& _iGameSave;
    std::vector<IStorageOperation*> _storageOperations;
    std::unique_ptr<GlobalStorageSaveData> _globalStorageSaveData;
    bool _isAnotherUsers = false;
};

} // namespace Qingya::GameLogic
