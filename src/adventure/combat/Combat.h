#pragma once

#include "adventure/combat/CombatInfo.h"
#include "adventure/combat/Events.h"
#include "adventure/combat/PlayInfo.h"
#include "config/Enums.h"
#include "config/skills/Skills.h"
#include "game/resources/MaxValueRes.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

// A number for every member of a small enumeration, 0 until it is set. It never allocates.
template <class Value, auto Last>
class EnumTable {
public:
    Value& operator[](decltype(Last) key) { return _values.at(static_cast<std::size_t>(key)); }
    Value operator[](decltype(Last) key) const { return _values.at(static_cast<std::size_t>(key)); }
    void Clear() { _values.fill({}); }

private:
    std::array<Value, static_cast<std::size_t>(Last) + 1> _values{};
};

using CombatAttrs = EnumTable<float, cfg::Role::AttrType::HPRECOVERP>;

// Some skills are stronger against demons.
enum class TeamClass { Common = 1, TianMo = 2 };

// A skill as it is used in battle, at one star.
struct CombatSkill {
    cfg::Skills::AttackType AttackType{};
    cfg::Skills::Effect EffectId{};
    const cfg::Skills::EffectParam* EffectParam = nullptr;
    int Id = 0;
    cfg::Skills::SkillType SkillType{};
    int Star = 1;
    cfg::Combats::TriggerType TriggerType{};
};

// A timed state of one fighter.
struct Buff {
    std::span<const cfg::Role::AttrPair> Attrs; // The table's own.
    cfg::Combats::CtrlType CtrlType{};
    int Id = 0;
    int Index = 0; // Tells this instance from all others of the battle.
    float LeftTime = 0;
};

// One fighter. Health and shield are its team's.
struct FightObject {
    int ActionTimes = 0; // Counts the action that is running.
    CombatAttrs attrs;
    std::vector<Buff> buffs;
    GameLogic::FighterType FighterType{};
    std::string Icon;
    int Index = 0; // Its slot on its side.
    std::string Name;
    std::vector<CombatSkill> skills;
    float Speed = 0; // Seconds between actions: less is faster.
    int TeamIndex = 0;
    float WaitTime = 0; // Seconds since the last action.
    int XinFa = 0;
    int XinFaSkillNum = 0; // How many of its techniques are of its heart method's school.

    // Its first skill of that type, or null.
    const CombatSkill* FindSkill(cfg::Skills::SkillType type) const;
};

// One side of a battle.
struct CombatTeam {
    static constexpr int AttackerIndex = 1;
    static constexpr int DefenderIndex = 2;

    float DamageReduce = 0;
    float ShieldRecoverP = 0;
    float HpRecoverP = 0;
    std::vector<FightObject> FightObjectList; // In the order in which they act.
    std::shared_ptr<MaxValueRes> Hp;          // The party's pools are those of its dungeon run.
    int Index = 0;
    std::vector<float> RevivePercents; // The share of both pools that each revive in stock gives back.
    int ReviveTimes = 0;               // Revives used.
    std::shared_ptr<MaxValueRes> Shield;
    GameLogic::TeamClass TeamClass = GameLogic::TeamClass::Common;

    bool IsDown() const { return Hp->Value <= 0; }
};

// The skill that is being resolved. The passives it sets off, on either side, share this.
struct SkillContext {
    std::vector<IPlayInfo> playInfos;
    CombatAttrs TempAttrs;
    EnumTable<int, cfg::Combats::CtrlType::NOCRITICAL> TempFlags;
    int LastDamageV = 0;
    bool IsDamageCritical = false; // The last hit was critical.
    float TempDamage = 0;          // Added to every hit.
    float TempDamageReduce = 0;    // The share taken off every hit.
    bool IsSkillCritical = false;  // Some hit was critical.

    void Reset();
};

// The action that is running.
struct ActionContext {
    std::vector<SkillDamageInfo> SkillDamageInfos;
    std::vector<IPlayInfo> PlayInfos; // Stays empty: every record belongs to a skill.
    std::vector<CombatSkill> skills;  // The actor's active skills, then whatever is cast on the way.

    void Reset();
};

// One battle between the party and a group of monsters.
class Combat {
public:
    GameLogic::ActionContext ActionContext;
    CombatTeam Attacker;
    CombatTeam Defender;
    int dungeonId = 0;
    int dungeonIndex = 0;
    SkillContext skillContext;
    float time = 0; // The game clock at the last step.

    // Refilled in every step, so that waiting costs no allocation.
    CombatUpdateMoveSlotEvent moveSlots;

    // How many passives are running inside each other.
    int passiveDepth = 0;

    // Both sides, in the order in which they take their turns.
    std::array<CombatTeam*, 2> Teams() { return {&Attacker, &Defender}; }

    // A number for a new buff.
    int NextIndex() { return _index++; }

    // Logs, once a battle, that skills were setting each other off without end and have been stopped.
    void ReportRunaway(int skillId);

private:
    int _index = 1;
    bool _hasReportedRunaway = false;
};

// Amounts on their way from a formula to a pool.

struct Damage {
    float damage = 0;
    bool IsCritical = false;
};

struct RecoverHP {
    float hp = 0;
    bool IsCritical = false;
};

struct RecoverShield {
    float shield = 0;
    bool IsCritical = false;
};

} // namespace Qingya::GameLogic
