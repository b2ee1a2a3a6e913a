#pragma once

#include "config/role/Attr.h"

namespace Qingya::cfg::Skills {

inline constexpr std::string_view GroupName = "Skills";

// What a skill does in battle at one star. The kinds are in Effects.h.
struct EffectParam : TableRow {
    QINGYA_FAMILY(EffectParam)
};

// A technique, or a skill that a heart method, a bloodline or a treasure lends.
struct SkillCfg final : Row<SkillCfg> {
    int ID = 0;
    std::string Name;
    std::string Desc; // at one star
    std::string Desc2;
    std::string Desc3;
    std::string Icon;
    std::string AtlasName;
    std::string ResName;                    // the cast's animation, or empty
    std::vector<std::string> AnimationName; // one for every star, or one a star
    std::string Skin;
    int SkinPriority = 0; // orders the skins and sounds of passive skills
    std::string HitResName;
    std::string HitAnimationName;
    Skills::ActiveType ActiveType{};
    Skills::AttackType AttackType{};
    Skills::SkillClass SkillClass{};
    Skills::SkillType SkillType{};
    Combats::TriggerType TriggerType{};
    std::vector<Role::AttrPairList> AddAttrs; // one a star, for LEARNSKILL
    Effect EffectClass{};
    std::vector<std::unique_ptr<Skills::EffectParam>> EffectParam; // one a star, for COMBAT
    std::string CastAudioName;
    std::string HitAudioName;

    QINGYA_ROW(SkillCfg, ID, Name, Desc, Desc2, Desc3, Icon, AtlasName, ResName, AnimationName, Skin,
               SkinPriority, HitResName, HitAnimationName, ActiveType, AttackType, SkillClass, SkillType,
               TriggerType, AddAttrs, EffectClass, EffectParam, CastAudioName, HitAudioName)
};

using Skill = MapTable<"Skills.Skill", &SkillCfg::ID>;

// A heart method: its holder's pace, first skill and schools.
struct XinFaCfg final : Row<XinFaCfg> {
    int ID = 0;
    std::string Name;
    std::string Desc;
    float Speed = 0; // seconds between actions
    int DefaultSkill = 0;
    const SkillCfg* DefaultSkill_Ref = nullptr;
    Skills::SkillClass SkillClass{};
    std::vector<Skills::SkillClass> CanLeanSkillClass;
    std::string CombatFX; // the animation around the fighter, or empty

    QINGYA_ROW(XinFaCfg, ID, Name, Desc, Speed, DefaultSkill, SkillClass, CanLeanSkillClass, CombatFX)
    QINGYA_REFERENCES(DefaultSkill)
};

using XinFa = MapTable<"Skills.XinFa", &XinFaCfg::ID>;

// A timed state of a fighter.
struct BuffCfg final : Row<BuffCfg> {
    int ID = 0;
    std::string Name;
    std::string Desc;
    Combats::CtrlType CtrlType{};
    std::vector<Role::AttrPair> AddAttrs;
    float LeftTime = 0; // seconds
    std::string ResName;

    QINGYA_ROW(BuffCfg, ID, Name, Desc, CtrlType, AddAttrs, LeftTime, ResName)
};

using Buff = MapTable<"Skills.Buff", &BuffCfg::ID>;

} // namespace Qingya::cfg::Skills
