#pragma once

#include "config/difficults/Difficult.h"
#include "config/skills/Effects.h"

namespace Qingya::cfg::Bloods {

inline constexpr std::string_view GroupName = "Bloods";

using AttrAmounts = OrderedMap<Role::AttrType, float>;

// A bloodline that a character can be born with.
struct BloodCfg final : Row<BloodCfg> {
    int ID = 0;
    int UnlockDifficult = 0;
    const Difficults::DifficultCfg* UnlockDifficult_Ref = nullptr;
    int Weight = 0;
    BloodType Type{};
    std::string Name;
    std::string Desc;
    std::vector<int> Skills;
    std::vector<const cfg::Skills::SkillCfg*> Skills_Ref;
    TypeQuality Quality{};
    int BloodStoneCost = 0;
    std::string AtalName; // the atlas of IconName
    std::string IconName;
    Bloods::BloodBassType BloodBassType{};
    AttrAmounts BloodAttr;        // given at once, or read by the bloodline's own rule
    AttrAmounts BloodWhenAddAttr; // added whenever a story gives the attribute

    QINGYA_ROW(BloodCfg, ID, UnlockDifficult, Weight, Type, Name, Desc, Skills, Quality, BloodStoneCost,
               AtalName, IconName, BloodBassType, BloodAttr, BloodWhenAddAttr)
    QINGYA_REFERENCES(UnlockDifficult, Skills)
};

using Blood = MapTable<"Bloods.Blood", &BloodCfg::ID>;

} // namespace Qingya::cfg::Bloods
