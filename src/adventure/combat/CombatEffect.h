#pragma once

#include "adventure/combat/Combat.h"

// What each kind of skill does, and the formulas behind it. All arithmetic is in single precision, and the
// order of its terms decides the last point of damage.
namespace Qingya::GameLogic::CombatEffect {

// Carries out one effect for `fighter` inside the running skill. No effect does nothing.
void DoEffect(Combat& combat, FightObject& fighter, const cfg::Skills::EffectParam* effect);

struct CriticalRoll {
    bool IsCritical = false;
    float Multiplier = 0; // The whole factor: 1.5 is half as much again.
};

CriticalRoll GetCRITICAL(const Combat& combat, const FightObject& fighter);

// One hit with a share of the fighter's attack. No reduction takes off more than 99%.
Damage CalcDamage(const Combat& combat, const FightObject& fighter, const CombatTeam& targetTeam,
                  float attackShare);

// A recovery for the fighter's own side.
RecoverHP CalcRecoverHP(Combat& combat, const FightObject& fighter, float base, bool canBeCritical,
                        bool withTeamBonus);
RecoverShield CalcRecoverShield(Combat& combat, const FightObject& fighter, float base, bool canBeCritical,
                                bool withTeamBonus);

} // namespace Qingya::GameLogic::CombatEffect
