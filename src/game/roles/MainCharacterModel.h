#pragma once

#include "framework/architecture/Architecture.h"
#include "game/roles/MainRole.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

// Holds and saves the player's character.
class MainCharacterModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    // Asking for the character before the first life is created or loaded is an error.
    GameLogic::MainRole& MainRole() const;
    // For those who keep it; null before the first life.
    const MainRolePtr& SharedMainRole() const { return _mainRole; }
    void SetMainRole(MainRolePtr role) { _mainRole = std::move(role); }

    // How many bloodlines of each quality the character has.
    OrderedMap<cfg::TypeQuality, int> GetDictByBloods() const;

    void CreateNewWorld(const CreateCfg&) override {}
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

private:
    MainRolePtr _mainRole;
};

} // namespace Qingya::GameLogic
