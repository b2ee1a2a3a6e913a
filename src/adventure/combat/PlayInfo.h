#pragma once

#include "config/Enums.h"

#include <variant>
#include <vector>

// The records that a battle writes as things happen, for the combat screen to replay. A fighter is named by
// the index of its team and its slot in that team.
namespace Qingya::GameLogic {

// One hit.
struct DamageInfo {
    int Damage = 0;
    int Hp = 0;     // What got past the shield, even where that is more than was left.
    int RealHp = 0; // The pool after the hit.
    bool isCritical = false;
    int shield = 0;     // What the shield absorbed.
    int Realshield = 0; // The pool after the hit.
    int attackTeam = 0;
    int attackIndex = 0;
    int TargetTeamIndex = 0;

    bool operator==(const DamageInfo&) const = default;
};

// One heal, credited to the fighter in `attackTeam` and `attackIndex`.
struct RecoverHpInfo {
    int Hp = 0;     // What the pool had room for.
    int RealHp = 0; // The pool afterwards.
    int TargetTeamIndex = 0;
    int attackTeam = 0;
    int attackIndex = 0;

    bool operator==(const RecoverHpInfo&) const = default;
};

// The same for the shield.
struct RecoverShieldInfo {
    int Shield = 0;
    int RealShield = 0;
    int TargetTeamIndex = 0;
    int attackTeam = 0;
    int attackIndex = 0;

    bool operator==(const RecoverShieldInfo&) const = default;
};

// A buff begins. `buffIndex` tells this instance from all others of the battle.
struct AddBuffInfo {
    int buffId = 0;
    int buffIndex = 0;
    float LeftTime = 0;
    int TargetIndex = 0;
    int TargetTeamIndex = 0;

    bool operator==(const AddBuffInfo&) const = default;
};

// A buff ran out or was replaced.
struct RemoveBuffInfo {
    int buffId = 0;
    int buffIndex = 0;
    int TargetIndex = 0;
    int TargetTeamIndex = 0;

    bool operator==(const RemoveBuffInfo&) const = default;
};

// No rule writes these two: freezing and stunning show through their buffs.
struct AddCtrlTypeInfo {
    cfg::Combats::CtrlType CtrlType{};

    bool operator==(const AddCtrlTypeInfo&) const = default;
};

struct RemoveCtrlTypeInfo {
    cfg::Combats::CtrlType CtrlType{};

    bool operator==(const RemoveCtrlTypeInfo&) const = default;
};

using IPlayInfo = std::variant<DamageInfo, RecoverHpInfo, RecoverShieldInfo, AddBuffInfo, RemoveBuffInfo,
                               AddCtrlTypeInfo, RemoveCtrlTypeInfo>;

// Everything that one skill did, in order. A skill hits a whole side, so the target is not filled in.
struct SkillDamageInfo {
    int FromIndex = 0;
    int FromTeam = 0;
    std::vector<IPlayInfo> PlayInfos;
    int SkillId = 0;
    int Star = 0;
    int TargetIndex = 0;
    int TargetTeam = 0;
};

} // namespace Qingya::GameLogic
