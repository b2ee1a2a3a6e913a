#pragma once

#include "config/Tables.h"

#include <string>
#include <vector>

namespace Qingya::View {

// How one cast of a skill looks and sounds. What is empty is left out.
struct SkillStyle {
    // The caster's passive skills restyle whatever the skill has of its own: their skins join its skin, and
    // the sound of the lowest `SkinPriority` is the one heard.
    static SkillStyle Of(const cfg::Skills::SkillCfg& skill, int star,
                         const std::vector<int>& casterSkillIds);

    std::string Animation; // Empty for the first that the data has.
    std::string Skin;
    std::string CastSound;
    std::string HitSound;
};

} // namespace Qingya::View
