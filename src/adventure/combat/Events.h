#pragma once

#include "adventure/combat/PlayInfo.h"
#include "platform/core/Geometry.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Qingya::GameLogic {

class MaxValueRes;

// Sent in every step: by slot, the seconds waited and the seconds to wait of each fighter who can move.
struct CombatUpdateMoveSlotEvent {
    OrderedMap<int, Vec2> AttackerTeam;
    OrderedMap<int, Vec2> DefenderTeam;
};

// A fighter has acted. The lists belong to the battle and last until the next action: copy what you keep.
struct CombatDoActionEvent {
    int CastIndex = 0;
    std::span<const SkillDamageInfo> infos;
    std::span<const IPlayInfo> PlayInfos;
    int TargetIndex = 0;
    int TeamIndex = 0;
};

// Buffs ran out in this step.
struct CombatPlayEffectEvent {
    std::vector<IPlayInfo> PlayInfos;
};

// The battle is decided. The run owns the party's pools, so the amounts are not filled in.
struct CombatEndEvent {
    int DungeonId = 0;
    int DungeonIndex = 0;
    int EnterCombatHp = 0;
    bool isWin = false;
    int LeftHp = 0;
    int LeftShield = 0;
};

// The outcome of a battle once the run has added its rewards.
struct CombatResultEvent {
    std::shared_ptr<MaxValueRes> Hp; // Not filled in.
    bool isWin = false;
    std::optional<std::vector<int>> Items; // Equipment ids; absent when nothing dropped.
    Vec2 Xp;                               // What the enemy was worth, and what arrived with the bonus.
    int DungeonIndex = 0;
    int DungeonId = 0;
};

// There is nothing to fight: the combat screen closes.
struct ExiteCombatEvent {};

} // namespace Qingya::GameLogic
