/*
 * Holds the rules of battle that skills and the battle loop have in common. Damage and healing
 * change the team's shared pools, not single fighters, and each writes a record into the running
 * skill's context. A hit can set off the attacker's passives, which go back through CombatSystem,
 * and afterwards may spend one of the team's revives. The remaining functions look up sides,
 * convert and queue skills, read buffs and make snapshots of the battle.
 */
#include "adventure/combat/CombatUtil.h"

#include "adventure/combat/CombatBuff.h"
#include "adventure/combat/CombatSystem.h"
#include "config/ConfigManager.h"
#include "game/team/TeamModel.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace Qingya::GameLogic::CombatUtil {
namespace {

using cfg::Combats::CtrlType;
using cfg::Combats::TriggerType;

// Far more than any fighter has; only a cast that casts itself gets here.
constexpr std::size_t MaxSkillsPerAction = 64;

// Returns how much the pool took.
int RefillPool(MaxValueRes& pool, float amount) {
    // The gain is measured, not assumed. A pool that goes from 90 to its maximum of 100 on a
    // refill of 40 reports 10.
    const int before = pool.Value;
    pool.AddValue(ToInt(amount));
    return pool.Value - before;
}

// ReviveTimes is both the number of revives used and the index of the next entry, so two entries
// allow two revives. Teams from MakeMonsterTeam have no entries and stay down.
void ReviveIfFallen(CombatTeam& team, Combat& combat) {
    if (!team.IsDown() || team.ReviveTimes >= std::ssize(team.RevivePercents)) {
        return;
    }
    const auto& fighters = team.FightObjectList;
    // The search is by slot, because a fighter's place in the list need not match its slot.
    // Without a main character the first fighter is credited, so the list must not be empty.
    const auto mainRole = std::ranges::find(fighters, TeamModel::MainRolePosition - 1, &FightObject::Index);
    const FightObject& healer = mainRole != fighters.end() ? *mainRole : fighters.at(0);
    // The entry is spent before the healing starts. A share of 0.4 with maxima of 500 and 200
    // restores 200 health and 80 shield.
    const float share = team.RevivePercents[static_cast<std::size_t>(team.ReviveTimes++)];
    DoRecoverHP(team, healer, combat, {.hp = share * static_cast<float>(team.Hp->MaxValue)});
    DoRecoverShield(team, healer, combat, {.shield = share * static_cast<float>(team.Shield->MaxValue)});
}

Vec2 ValueAndMaximum(const MaxValueRes& pool) {
    return {static_cast<float>(pool.Value), static_cast<float>(pool.MaxValue)};
}

} // namespace

// Any index other than AttackerIndex counts as the defender, here and in FindOpponentTeam.
CombatTeam& FindMyTeam(Combat& combat, const FightObject& fighter) {
    return fighter.TeamIndex == CombatTeam::AttackerIndex ? combat.Attacker : combat.Defender;
}

CombatTeam& FindOpponentTeam(Combat& combat, const FightObject& fighter) {
    return fighter.TeamIndex == CombatTeam::AttackerIndex ? combat.Defender : combat.Attacker;
}

bool IsCombatEnd(const Combat& combat) {
    return combat.Attacker.IsDown() || combat.Defender.IsDown();
}

// Bonuses of the same type add up. They last until ProcessActiveSkill resets the context for the
// next active skill.
void AddTempAttr(Combat& combat, AttrType type, float value) {
    combat.skillContext.TempAttrs[type] += value;
}

float GetTempAttr(const Combat& combat, AttrType type) {
    return combat.skillContext.TempAttrs[type];
}

void AddTempFlag(Combat& combat, CtrlType flag) {
    // Setting a flag twice is harmless, since HasTempFlag asks only whether the count is above 0.
    ++combat.skillContext.TempFlags[flag];
}

bool HasTempFlag(const Combat& combat, CtrlType flag) {
    return combat.skillContext.TempFlags[flag] > 0;
}

std::optional<CombatSkill> ToCombatSkill(const Skill& skill) {
    const auto& row = Config().Skill.Get(skill.Id());
    if (row.ActiveType != cfg::Skills::ActiveType::COMBAT) {
        return std::nullopt;
    }
    // Stars count from 1 and the parameter list from 0, so a one-star skill reads entry 0. A star
    // the list has no entry for throws.
    return CombatSkill{.AttackType = row.AttackType,
                       .EffectId = row.EffectClass,
                       .EffectParam = row.EffectParam.at(static_cast<std::size_t>(skill.Star() - 1)).get(),
                       .Id = row.ID,
                       .SkillType = row.SkillType,
                       .Star = skill.Star(),
                       .TriggerType = row.TriggerType};
}

void CastSkill(Combat& combat, const Skill& skill) {
    auto& waiting = combat.ActionContext.skills;
    // With 64 skills in the queue the cast is reported and dropped, which ends the loop in
    // DoAction. The count includes skills that have already run, because the queue is not
    // shortened during an action.
    if (waiting.size() >= MaxSkillsPerAction) {
        combat.ReportRunaway(skill.Id());
    } else if (const auto cast = ToCombatSkill(skill)) {
        waiting.push_back(*cast);
    }
}

void TriggerPassiveSkill(Combat& combat, FightObject& fighter, TriggerType trigger) {
    // The loop walks the fighter's live list, so an effect run from here must not add or remove
    // skills of this fighter.
    for (const CombatSkill& skill : fighter.skills) {
        if (skill.TriggerType == trigger) {
            CombatSystem::ProcessPassiveSkill(combat, fighter, skill);
        }
    }
}

void TriggerPassiveSkill(Combat& combat, CombatTeam& team, TriggerType trigger) {
    for (FightObject& fighter : team.FightObjectList) {
        TriggerPassiveSkill(combat, fighter, trigger);
    }
}

void DoDamage(FightObject& attacker, CombatTeam& team, Combat& combat, Damage damage) {
    const int value = ToInt(damage.damage);
    SkillContext& context = combat.skillContext;
    // These describe the latest hit, while IsSkillCritical stays true once any hit of the skill
    // was critical.
    context.LastDamageV = value;
    context.IsDamageCritical = damage.IsCritical;
    context.IsSkillCritical = context.IsSkillCritical || damage.IsCritical;

    DamageInfo hit{.Damage = value,
                   .isCritical = damage.IsCritical,
                   .attackTeam = attacker.TeamIndex,
                   .attackIndex = attacker.Index,
                   .TargetTeamIndex = team.Index};
    // A hit of 120 on a shield of 50 records 50 as shield and 70 as Hp. With an empty shield
    // hit.shield stays 0 and everything goes to health.
    if (team.Shield->Value > 0) {
        hit.shield = std::min(value, team.Shield->Value);
        team.Shield->AddValue(-hit.shield);
    }
    if (value > hit.shield) {
        hit.Hp = value - hit.shield;
        team.Hp->AddValue(-hit.Hp);
    }
    // Both pools are read before passives and revives run, so the record shows the state right
    // after this hit.
    hit.Realshield = team.Shield->Value;
    hit.RealHp = team.Hp->Value;
    context.playInfos.emplace_back(hit);

    // A HURT passive that deals damage comes back into this function; MaxPassiveDepth bounds the
    // nesting. The context's last-damage fields may then describe that inner hit.
    TriggerPassiveSkill(combat, attacker, TriggerType::HURT);
    ReviveIfFallen(team, combat);
}

void DoRecoverHP(CombatTeam& team, const FightObject& healer, Combat& combat, RecoverHP hp) {
    const int gained = RefillPool(*team.Hp, hp.hp);
    // The healer is named by team and slot, and the target only by team, because the pool belongs
    // to the whole side.
    combat.skillContext.playInfos.emplace_back(
        RecoverHpInfo{gained, team.Hp->Value, team.Index, healer.TeamIndex, healer.Index});
}

void DoRecoverShield(CombatTeam& team, const FightObject& healer, Combat& combat, RecoverShield shield) {
    const int gained = RefillPool(*team.Shield, shield.shield);
    combat.skillContext.playInfos.emplace_back(
        RecoverShieldInfo{gained, team.Shield->Value, team.Index, healer.TeamIndex, healer.Index});
}

void AddBuffToRandomTeamFightObject(Combat& combat, CombatTeam& team, int buffId) {
    for (FightObject& fighter : team.FightObjectList) {
        // Despite the name the choice is not random: list order decides. If everyone already has
        // the buff, nothing happens.
        if (std::ranges::find(fighter.buffs, buffId, &Buff::Id) == fighter.buffs.end()) {
            CombatBuff::AddBuff(combat, fighter, buffId);
            return;
        }
    }
}

// Adds up all entries of the type, both across buffs and within one. Without any, the result is 0.
float GetBuffAttr(const FightObject& fighter, AttrType type) {
    float sum = 0;
    for (const Buff& buff : fighter.buffs) {
        for (const auto& attr : buff.Attrs) {
            if (attr.Type == type) {
                sum += attr.Value;
            }
        }
    }
    return sum;
}

bool HasBuffCtrl(const FightObject& fighter, CtrlType type) {
    return std::ranges::find(fighter.buffs, type, &Buff::CtrlType) != fighter.buffs.end();
}

// This stops only the waiting. DoAction does not ask it, so a fighter who is already ready still
// acts.
bool CanMove(const FightObject& fighter) {
    return !HasBuffCtrl(fighter, CtrlType::DIZZY) && !HasBuffCtrl(fighter, CtrlType::FROZON);
}

CombatInfo GetCurrentCombatInfo(const Combat& combat) {
    return {.AttackerTeam = ToCombatInfo(combat.Attacker), .DefendTeam = ToCombatInfo(combat.Defender)};
}

TeamInfo ToCombatInfo(const CombatTeam& team) {
    // Both pools are dereferenced, so the team must have been given them before a snapshot is
    // taken.
    TeamInfo info{.HP = ValueAndMaximum(*team.Hp), .Shield = ValueAndMaximum(*team.Shield)};
    for (const FightObject& fighter : team.FightObjectList) {
        info.FightObjects.push_back(ToCombatInfo(fighter));
    }
    return info;
}

// MoveSlot has the same layout as in the step events: time waited first, then the time needed.
FightObjectInfo ToCombatInfo(const FightObject& fighter) {
    FightObjectInfo info{.FighterType = fighter.FighterType,
                         .Icon = fighter.Icon,
                         .Index = fighter.Index,
                         .MoveSlot = {fighter.WaitTime, fighter.Speed},
                         .Name = fighter.Name,
                         .Xinfa = fighter.XinFa};
    for (const CombatSkill& skill : fighter.skills) {
        info.skillIds.push_back(skill.Id);
    }
    return info;
}

} // namespace Qingya::GameLogic::CombatUtil
