#pragma once

#include "adventure/combat/Combat.h"
#include "game/techniques/Skill.h"

#include <optional>

// The steps that the battle loop and the skill effects share.
namespace Qingya::GameLogic::CombatUtil {

// Sides.
CombatTeam& FindMyTeam(Combat& combat, const FightObject& fighter);
CombatTeam& FindOpponentTeam(Combat& combat, const FightObject& fighter);
bool IsCombatEnd(const Combat& combat);

// Bonuses and flags that last until the running skill ends.
void AddTempAttr(Combat& combat, cfg::Role::AttrType type, float value);
float GetTempAttr(const Combat& combat, cfg::Role::AttrType type);
void AddTempFlag(Combat& combat, cfg::Combats::CtrlType flag);
bool HasTempFlag(const Combat& combat, cfg::Combats::CtrlType flag);

// Nothing for a technique that plays no part in battle.
std::optional<CombatSkill> ToCombatSkill(const Skill& skill);

// Adds a skill to the running action, after those that are already waiting.
void CastSkill(Combat& combat, const Skill& skill);

// Runs every skill that waits for this trigger, inside the running skill.
void TriggerPassiveSkill(Combat& combat, FightObject& fighter, cfg::Combats::TriggerType trigger);
void TriggerPassiveSkill(Combat& combat, CombatTeam& team, cfg::Combats::TriggerType trigger);

// Lands a hit on `team`: on its shield, then on its health. The attacker's HURT passives follow, and then a
// fallen team uses a revive if it has one.
void DoDamage(FightObject& attacker, CombatTeam& team, Combat& combat, Damage damage);

// Refill a pool of `team`, in the name of `healer`.
void DoRecoverHP(CombatTeam& team, const FightObject& healer, Combat& combat, RecoverHP hp);
void DoRecoverShield(CombatTeam& team, const FightObject& healer, Combat& combat, RecoverShield shield);

// Gives the buff to the first fighter of `team` who lacks it, if there is one.
void AddBuffToRandomTeamFightObject(Combat& combat, CombatTeam& team, int buffId);

// What a fighter's buffs do.
float GetBuffAttr(const FightObject& fighter, cfg::Role::AttrType type);
bool HasBuffCtrl(const FightObject& fighter, cfg::Combats::CtrlType type);
bool CanMove(const FightObject& fighter);

// Snapshots for the combat screen.
CombatInfo GetCurrentCombatInfo(const Combat& combat);
TeamInfo ToCombatInfo(const CombatTeam& team);
FightObjectInfo ToCombatInfo(const FightObject& fighter);

} // namespace Qingya::GameLogic::CombatUtil
