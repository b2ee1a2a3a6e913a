#pragma once

#include "config/Enums.h"
#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

#include <array>
#include <memory>
#include <string>

namespace Qingya::GameLogic {

class Combat;

// The latest battle, and what battles keep between them.
class CombatModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    // What a fighter takes from its character or its monster row.
    static constexpr std::array CombatAttrTypes{
        cfg::Role::AttrType::ATTK,  cfg::Role::AttrType::CRITICALP, cfg::Role::AttrType::CRITICALV,
        cfg::Role::AttrType::SPEED, cfg::Role::AttrType::DAMAGEP,   cfg::Role::AttrType::MAXHP,
        cfg::Role::AttrType::SHIELD};

    // Bonuses that a character's final values already contain, so that in battle they start at 0.
    static constexpr std::array ZeroAttrTypes{cfg::Role::AttrType::ATTKP, cfg::Role::AttrType::MAXHPP,
                                              cfg::Role::AttrType::SHIELDP};

    // The battle being fought, or the last one. Never saved.
    std::shared_ptr<Combat> CurrentCombat;

    // Until this local time, battles run at double speed.
    DateTime SpeedUpEndTime;

    // The keys of the assets that battles have loaded during this dungeon run.
    OrderedMap<std::string, int> CachedAssetDict;

    void CreateNewWorld(const CreateCfg&) override { ClearData(); }
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override { SpeedUpEndTime = {}; }
};

} // namespace Qingya::GameLogic
