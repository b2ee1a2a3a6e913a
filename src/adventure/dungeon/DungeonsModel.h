#pragma once

#include "adventure/dungeon/Dungeon.h"
#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"
#include "platform/core/OrderedMap.h"

#include <memory>

namespace Qingya::GameLogic {

class IAdventure;

// The dungeon maps of this life, which are saved, and the run in progress, which is not.
class DungeonsModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    // When a six-realm dungeon was last entered or swept.
    int LastYear = 0;

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

    // Null until the dungeon is first entered. A second map for one id is refused.
    std::shared_ptr<Dungeon> GetDungeon(int id) const;
    bool SetDungeon(std::shared_ptr<Dungeon> map);

    // Null outside a dungeon.
    std::shared_ptr<IAdventure> GetAdventure() const { return _adventure; }
    void SetAdventure(std::shared_ptr<IAdventure> run) { _adventure = std::move(run); }

private:
    OrderedMap<int, std::shared_ptr<Dungeon>> _dungeons;
    std::shared_ptr<IAdventure> _adventure;
};

} // namespace Qingya::GameLogic
