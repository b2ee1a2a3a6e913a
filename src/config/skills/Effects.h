#pragma once

#include "config/skills/Skills.h"

// The kinds of EffectParam. A share or a chance is a fraction: 0.25 is 25%.
namespace Qingya::cfg::Skills {

// Adds a share of ATTK, SHIELD or MAXHP to the attack of the cast.
struct Effect1 final : Row<Effect1, EffectParam> {
    Role::AttrType Attr{};
    float Percent = 0;
    QINGYA_ROW(Effect1, Attr, Percent)
};

// Reduces damage by PercentY while health is below the share PercentX.
struct Effect2 final : Row<Effect2, EffectParam> {
    float PercentX = 0;
    float PercentY = 0;
    QINGYA_ROW(Effect2, PercentX, PercentY)
};

// Reduces damage while the own shield is up (or down).
struct Effect3 final : Row<Effect3, EffectParam> {
    bool HasShield = false;
    float Percent = 0;
    QINGYA_ROW(Effect3, HasShield, Percent)
};

// Raises the attack of the cast by PercentX, or by PercentY against a demon.
struct Effect4 final : Row<Effect4, EffectParam> {
    float PercentX = 0;
    float PercentY = 0;
    QINGYA_ROW(Effect4, PercentX, PercentY)
};

// Raises the attack of the cast while the own shield is up (or down).
struct Effect5 final : Row<Effect5, EffectParam> {
    bool HasShield = false;
    float Percent = 0;
    QINGYA_ROW(Effect5, HasShield, Percent)
};

// A cast that is not critical raises attack for the rest of the battle.
struct Effect6 final : Row<Effect6, EffectParam> {
    float Percent = 0;
    QINGYA_ROW(Effect6, Percent)
};

// Raises damage by PercentX, or by PercentY against a demon.
struct Effect7 final : Row<Effect7, EffectParam> {
    float PercentX = 0;
    float PercentY = 0;
    QINGYA_ROW(Effect7, PercentX, PercentY)
};

// A strike that has the chance Rating to put a buff on an enemy.
struct EffectAXL final : Row<EffectAXL, EffectParam> {
    float DamagePercent = 0;
    float Rating = 0;
    int Buffid = 0;
    const BuffCfg* Buffid_Ref = nullptr;
    QINGYA_ROW(EffectAXL, DamagePercent, Rating, Buffid)
    QINGYA_REFERENCES(Buffid)
};

// Adds to the share of attack that the cast deals.
struct EffectBLJ final : Row<EffectBLJ, EffectParam> {
    float DamagePercent = 0;
    QINGYA_ROW(EffectBLJ, DamagePercent)
};

// Raises damage for every HPPercent of health lost.
struct EffectBSYZ final : Row<EffectBSYZ, EffectParam> {
    float HPPercent = 0;
    float DamagePercent = 0;
    QINGYA_ROW(EffectBSYZ, HPPercent, DamagePercent)
};

// Num strikes.
struct EffectFJZJ final : Row<EffectFJZJ, EffectParam> {
    int Num = 0;
    float DamagePercent = 0;
    QINGYA_ROW(EffectFJZJ, Num, DamagePercent)
};

// Restores shield by a share of attack.
struct EffectHD final : Row<EffectHD, EffectParam> {
    float DamagePercent = 0;
    QINGYA_ROW(EffectHD, DamagePercent)
};

// Raises damage while the enemy's shield is up (or down).
struct EffectHDJP final : Row<EffectHDJP, EffectParam> {
    bool HasShield = false;
    float DamageIncPercent = 0;
    QINGYA_ROW(EffectHDJP, HasShield, DamageIncPercent)
};

// Heals by a share of attack.
struct EffectHX final : Row<EffectHX, EffectParam> {
    float DamagePercent = 0;
    QINGYA_ROW(EffectHX, DamagePercent)
};

// Raises damage for every technique of the heart method's school.
struct EffectJYJJ final : Row<EffectJYJJ, EffectParam> {
    float DamageIncPercent = 0;
    QINGYA_ROW(EffectJYJJ, DamageIncPercent)
};

// A chance to freeze an enemy.
struct EffectLYJ final : Row<EffectLYJ, EffectParam> {
    float Rating = 0;
    QINGYA_ROW(EffectLYJ, Rating)
};

// Raises damage for every ShieldPercent of shield lost.
struct EffectLYZS final : Row<EffectLYZS, EffectParam> {
    float ShieldPercent = 0;
    float DamagePercent = 0;
    QINGYA_ROW(EffectLYZS, ShieldPercent, DamagePercent)
};

// One time in ten, gives the caster a buff.
struct EffectNSJ final : Row<EffectNSJ, EffectParam> {
    int Buffid = 0;
    const BuffCfg* Buffid_Ref = nullptr;
    QINGYA_ROW(EffectNSJ, Buffid)
    QINGYA_REFERENCES(Buffid)
};

// Raises damage while the enemy's shield is up.
struct EffectPJJ final : Row<EffectPJJ, EffectParam> {
    float DamageIncPercent = 0;
    QINGYA_ROW(EffectPJJ, DamageIncPercent)
};

// One strike.
struct EffectPT final : Row<EffectPT, EffectParam> {
    float DamagePercent = 0;
    QINGYA_ROW(EffectPT, DamagePercent)
};

// A chance to heal by a fifth of the damage dealt.
struct EffectQXJ final : Row<EffectQXJ, EffectParam> {
    float Rating = 0;
    QINGYA_ROW(EffectQXJ, Rating)
};

// Twice Num strikes.
struct EffectSYJ final : Row<EffectSYJ, EffectParam> {
    int Num = 0;
    float DamagePercent = 0;
    QINGYA_ROW(EffectSYJ, Num, DamagePercent)
};

// A strike that heals by a share of its damage.
struct EffectTM2 final : Row<EffectTM2, EffectParam> {
    float DamagePercent = 0;
    float RecoverPercent = 0;
    QINGYA_ROW(EffectTM2, DamagePercent, RecoverPercent)
};

// A strike that is stronger while health is below the share HpPercent.
struct EffectTM3 final : Row<EffectTM3, EffectParam> {
    float DamagePercent = 0;
    float HpPercent = 0;
    float DamageIncPercent = 0;
    QINGYA_ROW(EffectTM3, DamagePercent, HpPercent, DamageIncPercent)
};

// A strike that restores shield by a share of its damage.
struct EffectTM4 final : Row<EffectTM4, EffectParam> {
    float DamagePercent = 0;
    float ShieldRecoverPercent = 0;
    QINGYA_ROW(EffectTM4, DamagePercent, ShieldRecoverPercent)
};

// A strike that raises attack for the rest of the battle.
struct EffectTM5 final : Row<EffectTM5, EffectParam> {
    float DamagePercent = 0;
    float ATTKPIncPercent = 0;
    QINGYA_ROW(EffectTM5, DamagePercent, ATTKPIncPercent)
};

// Raises damage, but the cast cannot be critical.
struct EffectTXJ final : Row<EffectTXJ, EffectParam> {
    float DamageIncPercent = 0;
    QINGYA_ROW(EffectTXJ, DamageIncPercent)
};

// Casts another skill as well on every Times-th action.
struct EffectWSJBD final : Row<EffectWSJBD, EffectParam> {
    int Times = 0;
    int SkillId = 0;
    const SkillCfg* SkillId_Ref = nullptr;
    QINGYA_ROW(EffectWSJBD, Times, SkillId)
    QINGYA_REFERENCES(SkillId)
};

// The strike that an EffectWSJBD casts.
struct EffectWSJZD final : Row<EffectWSJZD, EffectParam> {
    float DamagePercent = 0;
    QINGYA_ROW(EffectWSJZD, DamagePercent)
};

QINGYA_KINDS(EffectParam, Effect1, Effect2, Effect3, Effect4, Effect5, Effect6, Effect7, EffectAXL, EffectBLJ,
             EffectBSYZ, EffectFJZJ, EffectHD, EffectHDJP, EffectHX, EffectJYJJ, EffectLYJ, EffectLYZS,
             EffectNSJ, EffectPJJ, EffectPT, EffectQXJ, EffectSYJ, EffectTM2, EffectTM3, EffectTM4, EffectTM5,
             EffectTXJ, EffectWSJBD, EffectWSJZD)

} // namespace Qingya::cfg::Skills
