/*
 * Turns a skill's effect into changes of the battle: DoEffect builds an EffectUse for the caster,
 * and the overload for the effect's kind strikes, restores a pool, gives a buff or adds a bonus. A
 * strike first triggers the passives of both sides, then computes and applies its hits one by one.
 * Bonuses for the running skill gather in the shared SkillContext, which CalcDamage and
 * GetCRITICAL read, so they must be there before the hit. Bonuses written to the caster's own
 * attributes outlast that context.
 */
#include "adventure/combat/CombatEffect.h"

#include "adventure/combat/CombatBuff.h"
#include "adventure/combat/CombatUtil.h"
#include "config/skills/Effects.h"
#include "game/GameIds.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Qingya::GameLogic::CombatEffect {
namespace {

using cfg::Combats::CtrlType;
using cfg::Combats::TriggerType;
using enum cfg::Role::AttrType;
namespace Kinds = cfg::Skills;

constexpr float LeastDamageShare = 0.01F;
constexpr float LifeStealShare = 0.2F;
constexpr float SelfBuffChance = 0.1F;

bool RollsBelow(float chance) {
    return Random::Value() < chance;
}

// The comparison is strict: 50 of 100 is not below 0.5. A pool with a maximum of 0 is never below.
bool IsPoolBelow(const MaxValueRes& pool, float share) {
    return pool.MaxValue != 0 && static_cast<float>(pool.Value) / static_cast<float>(pool.MaxValue) < share;
}

// How many whole steps of the given share the pool has lost.
float StepsLost(const MaxValueRes& pool, float step) {
    // Both values are divisors below, so a zero in either counts as no steps. With 450 left of
    // 1000 and a step of 0.25, 0.55 is lost, which is 2.2 steps and yields 2.
    if (pool.MaxValue == 0 || step == 0) {
        return 0;
    }
    return std::floor(static_cast<float>(pool.MaxValue - pool.Value) / static_cast<float>(pool.MaxValue) /
                      step);
}

template <class Recovery>
Recovery CalcRecovery(const Combat& combat, const FightObject& fighter, float base, float bonus,
                      bool canBeCritical) {
    const float value = (1 + bonus) * base;
    const CriticalRoll roll = canBeCritical ? GetCRITICAL(combat, fighter) : CriticalRoll{};
    return {roll.IsCritical ? value * roll.Multiplier : value, roll.IsCritical};
}

// One fighter's use of one effect, with an overload for every kind.
class EffectUse {
public:
    // The sides are relative to the caster, so the same overloads serve the party and the
    // monsters. When a defender's passive runs, `_allies` is the side being struck.
    EffectUse(Combat& combat, FightObject& caster)
        : _combat(combat),
          _caster(caster),
          _allies(CombatUtil::FindMyTeam(combat, caster)),
          _enemies(CombatUtil::FindOpponentTeam(combat, caster)) {}

    // Strikes.

    void operator()(const Kinds::EffectPT& effect) { Strike(effect.DamagePercent); }
    void operator()(const Kinds::EffectWSJZD& effect) { Strike(effect.DamagePercent); }
    void operator()(const Kinds::EffectFJZJ& effect) { Strike(effect.DamagePercent, effect.Num); }
    // A `Num` of 3 makes 6 hits.
    void operator()(const Kinds::EffectSYJ& effect) { Strike(effect.DamagePercent, 2 * effect.Num); }

    void operator()(const Kinds::EffectAXL& effect) {
        Strike(effect.DamagePercent);
        Afflict(effect.Buffid, effect.Rating);
    }

    void operator()(const Kinds::EffectTM2& effect) {
        // The damage already contains any critical multiplier, so the healing must not roll for
        // another.
        Heal(Strike(effect.DamagePercent) * effect.RecoverPercent, Critical::Never);
    }

    void operator()(const Kinds::EffectTM3& effect) {
        WindUp();
        // The pool is checked after the passives of WindUp have run, and the bonus must be added
        // before Hit reads it.
        AddTempIf(IsPoolBelow(*_allies.Hp, effect.HpPercent), DAMAGEP, effect.DamageIncPercent);
        Hit(effect.DamagePercent);
    }

    void operator()(const Kinds::EffectTM4& effect) {
        Mend(Strike(effect.DamagePercent) * effect.ShieldRecoverPercent, Critical::Never);
    }

    void operator()(const Kinds::EffectTM5& effect) {
        Strike(effect.DamagePercent);
        // Added after the strike, so its own hits do not profit. The gain sits on the fighter,
        // where resetting the skill context does not touch it, and repeated uses add up.
        _caster.attrs[ATTKP] += effect.ATTKPIncPercent;
    }

    // Recovery.

    void operator()(const Kinds::EffectHX& effect) {
        // The base is plain ATTK: neither ATTKP nor the skill's temporary bonuses raise it.
        Heal(effect.DamagePercent * _caster.attrs[ATTK], Critical::Possible);
    }

    void operator()(const Kinds::EffectHD& effect) {
        Mend(effect.DamagePercent * _caster.attrs[ATTK], Critical::Possible);
    }

    void operator()(const Kinds::EffectQXJ& effect) {
        // Needs an earlier hit in the same skill, since the context starts with 0 here. 150 dealt
        // gives a base of 30 before the team's bonus.
        const int dealt = _combat.skillContext.LastDamageV;
        if (dealt > 0 && RollsBelow(effect.Rating)) {
            Heal(static_cast<float>(dealt) * LifeStealShare, Critical::Never);
        }
    }

    // Bonuses to the running skill.

    void operator()(const Kinds::EffectHDJP& effect) {
        // A false `HasShield` asks for an enemy without a shield, so the bonus then goes to
        // strikes on bare health.
        AddTempIf(effect.HasShield == IsShielded(_enemies), DAMAGEP, effect.DamageIncPercent);
    }

    void operator()(const Kinds::EffectPJJ& effect) {
        AddTempIf(IsShielded(_enemies), DAMAGEP, effect.DamageIncPercent);
    }

    void operator()(const Kinds::EffectBSYZ& effect) {
        AddTemp(DAMAGEP, effect.DamagePercent * StepsLost(*_allies.Hp, effect.HPPercent));
    }

    void operator()(const Kinds::EffectLYZS& effect) {
        AddTemp(DAMAGEP, effect.DamagePercent * StepsLost(*_allies.Shield, effect.ShieldPercent));
    }

    // CalcDamage adds this to the hit's share of attack: 0.2 turns a share of 1.5 into 1.7.
    void operator()(const Kinds::EffectBLJ& effect) { AddTemp(ATTKDAMAGE, effect.DamagePercent); }

    void operator()(const Kinds::EffectJYJJ& effect) {
        AddTemp(DAMAGEP, effect.DamageIncPercent * static_cast<float>(_caster.XinFaSkillNum));
    }

    void operator()(const Kinds::EffectTXJ& effect) {
        AddTemp(DAMAGEP, effect.DamageIncPercent);
        // The flag also rules out critical recoveries in this skill, as they roll through
        // GetCRITICAL too.
        CombatUtil::AddTempFlag(_combat, CtrlType::NOCRITICAL);
    }

    // The amount enters as flat attack, so CalcDamage still multiplies it by the attack factor.
    void operator()(const Kinds::Effect1& effect) { AddTemp(ATTK, WithBonus(effect.Attr) * effect.Percent); }

    void operator()(const Kinds::Effect4& effect) {
        AddTemp(ATTKP, FacesDemons() ? effect.PercentY : effect.PercentX);
    }

    void operator()(const Kinds::Effect5& effect) {
        AddTempIf(effect.HasShield == IsShielded(_allies), ATTKP, effect.Percent);
    }

    void operator()(const Kinds::Effect7& effect) {
        AddTemp(DAMAGEP, FacesDemons() ? effect.PercentY : effect.PercentX);
    }

    // Protection. These run inside an enemy's skill, so it is that skill which they weaken.

    void operator()(const Kinds::Effect2& effect) {
        if (IsPoolBelow(*_allies.Hp, effect.PercentX)) {
            _combat.skillContext.TempDamageReduce += effect.PercentY;
        }
    }

    void operator()(const Kinds::Effect3& effect) {
        if (effect.HasShield == IsShielded(_allies)) {
            _combat.skillContext.TempDamageReduce += effect.Percent;
        }
    }

    // What outlasts the running skill.

    void operator()(const Kinds::Effect6& effect) {
        // The flag covers the hits made so far. If this runs before the first hit, it is still
        // false and the bonus is given.
        if (!_combat.skillContext.IsSkillCritical) {
            _caster.attrs[ATTKP] += effect.Percent;
        }
    }

    void operator()(const Kinds::EffectLYJ& effect) { Afflict(BuffIds::Frozen, effect.Rating); }

    void operator()(const Kinds::EffectNSJ& effect) {
        if (RollsBelow(SelfBuffChance)) {
            CombatBuff::AddBuff(_combat, _caster, effect.Buffid);
        }
    }

    void operator()(const Kinds::EffectWSJBD& effect) {
        const int actions = _caster.ActionTimes;
        // Testing for 0 first keeps the remainder from dividing by zero. A `Times` of 3 fires when
        // the count is 0, 3 or 6; a `Times` of 0 fires only while the count is 0.
        if (effect.Times == 0 ? actions == 0 : actions % effect.Times == 0) {
            CombatUtil::CastSkill(_combat, Skill(effect.SkillId, 1));
        }
    }

private:
    enum class Critical { Never, Possible };

    static bool IsShielded(const CombatTeam& team) { return team.Shield->Value > 0; }
    bool FacesDemons() const { return _enemies.TeamClass == TeamClass::TianMo; }

    float WithBonus(cfg::Role::AttrType type) const {
        const CombatAttrs& attrs = _caster.attrs;
        switch (type) {
        case ATTK:
            return attrs[ATTK] * (1 + attrs[ATTKP]);
        case SHIELD:
            return attrs[SHIELD] * (1 + attrs[SHIELDP]);
        case MAXHP:
            return attrs[MAXHP] * (1 + attrs[MAXHPP]);
        // Any other attribute counts as 0, so an Effect1 that names one adds nothing.
        default:
            return 0;
        }
    }

    // Both sides' passives prepare once for all the hits of a strike.
    void WindUp() {
        // Both calls must come before CalcDamage, which reads the bonuses and reductions that
        // passives leave in the skill context.
        CombatUtil::TriggerPassiveSkill(_combat, _caster, TriggerType::DAMAGE);
        CombatUtil::TriggerPassiveSkill(_combat, _enemies, TriggerType::BEFORE_BE_DAMAGE);
    }

    // Returns the damage before it is cut to a whole number.
    float Hit(float attackShare) {
        const Damage damage = CalcDamage(_combat, _caster, _enemies, attackShare);
        CombatUtil::DoDamage(_caster, _enemies, _combat, damage);
        return damage.damage;
    }

    // Returns the damage of the last hit.
    float Strike(float attackShare, int hits = 1) {
        WindUp();
        float damage = 0;
        // Each hit makes its own critical roll, but the passives are not triggered again. With no
        // hits the result is 0, though the passives have run.
        for (int i = 0; i < hits; ++i) {
            damage = Hit(attackShare);
        }
        return damage;
    }

    void Heal(float base, Critical critical) {
        const RecoverHP hp = CalcRecoverHP(_combat, _caster, base, critical == Critical::Possible, true);
        CombatUtil::DoRecoverHP(_allies, _caster, _combat, hp);
    }

    void Mend(float base, Critical critical) {
        const RecoverShield shield =
            CalcRecoverShield(_combat, _caster, base, critical == Critical::Possible, true);
        CombatUtil::DoRecoverShield(_allies, _caster, _combat, shield);
    }

    void Afflict(int buffId, float chance) {
        if (RollsBelow(chance)) {
            CombatUtil::AddBuffToRandomTeamFightObject(_combat, _enemies, buffId);
        }
    }

    void AddTemp(cfg::Role::AttrType type, float value) { CombatUtil::AddTempAttr(_combat, type, value); }

    void AddTempIf(bool condition, cfg::Role::AttrType type, float value) {
        if (condition) {
            AddTemp(type, value);
        }
    }

    Combat& _combat;
    FightObject& _caster;
    CombatTeam& _allies;
    CombatTeam& _enemies;
};

} // namespace

void DoEffect(Combat& combat, FightObject& fighter, const cfg::Skills::EffectParam* effect) {
    if (effect) {
        cfg::Visit(*effect, EffectUse(combat, fighter));
    }
}

// The flag is tested first, so a barred critical uses up no random number. A failed roll returns a
// multiplier of 0, so callers must check `IsCritical` before multiplying.
CriticalRoll GetCRITICAL(const Combat& combat, const FightObject& fighter) {
    if (CombatUtil::HasTempFlag(combat, CtrlType::NOCRITICAL) ||
        !RollsBelow(fighter.attrs[CRITICALP] + CombatUtil::GetTempAttr(combat, CRITICALP))) {
        return {};
    }
    return {true, fighter.attrs[CRITICALV] + CombatUtil::GetTempAttr(combat, CRITICALV)};
}

Damage CalcDamage(const Combat& combat, const FightObject& fighter, const CombatTeam& targetTeam,
                  float attackShare) {
    const SkillContext& context = combat.skillContext;
    const CombatAttrs& temp = context.TempAttrs;

    const float attackFactor =
        fighter.attrs[ATTKP] + 1 + temp[ATTKP] + CombatUtil::GetBuffAttr(fighter, ATTKP);
    const float attack = temp[ATTK] + fighter.attrs[ATTK];
    const float share = temp[ATTKDAMAGE] + attackShare;
    // Only a skill's own damage bonus counts here, never the fighter's.
    float damage = (temp[DAMAGEP] + 1) * (share * (attack * attackFactor)) + context.TempDamage;

    const CriticalRoll roll = GetCRITICAL(combat, fighter);
    if (roll.IsCritical) {
        damage *= roll.Multiplier;
    }
    // The skill's and the team's reductions are summed, not multiplied. 0.7 and 0.5 would leave
    // -0.2, which is raised to 0.01, so a hit of 1000 still deals 10 and never heals.
    damage *= std::max(LeastDamageShare, 1 - (context.TempDamageReduce + targetTeam.DamageReduce));
    return {damage, roll.IsCritical};
}

RecoverHP CalcRecoverHP(Combat& combat, const FightObject& fighter, float base, bool canBeCritical,
                        bool withTeamBonus) {
    // Without the team bonus the base passes unchanged into the critical roll; with an HpRecoverP
    // of 0.2, 50 becomes 60.
    const float bonus = withTeamBonus ? CombatUtil::FindMyTeam(combat, fighter).HpRecoverP : 0;
    return CalcRecovery<RecoverHP>(combat, fighter, base, bonus, canBeCritical);
}

RecoverShield CalcRecoverShield(Combat& combat, const FightObject& fighter, float base, bool canBeCritical,
                                bool withTeamBonus) {
    const float bonus = withTeamBonus ? CombatUtil::FindMyTeam(combat, fighter).ShieldRecoverP : 0;
    return CalcRecovery<RecoverShield>(combat, fighter, base, bonus, canBeCritical);
}

} // namespace Qingya::GameLogic::CombatEffect
