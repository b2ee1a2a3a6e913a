#pragma once

#include "game/attributes/RoleAttrsData.h"
#include "game/items/Equip.h"
#include "game/techniques/Skill.h"

#include <optional>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

// What is saved of any character.
struct RoleData {
    std::vector<Equip> _equipment;
    RoleAttrsData Attrs;
    std::vector<int> Bloods;
    std::string Name;
    std::optional<int> PlotAddAttr; // saves hold this key, always as null
    int Xinfa = 0;
    SkillStorageDataList SkillData;
    OrderedMap<int, float> WhenAtachiveAtrAddValue; // by attribute number

    QINGYA_FIELDS(_equipment, Attrs, Bloods, Name, PlotAddAttr, Xinfa, SkillData, WhenAtachiveAtrAddValue)
};

struct MainRoleData : RoleData {
    int Level = 0;
    int Xp = 0;

    QINGYA_FIELDS(_equipment, Attrs, Bloods, Name, PlotAddAttr, Xinfa, SkillData, WhenAtachiveAtrAddValue,
                  Level, Xp)
};

} // namespace Qingya::GameLogic
