/*
 * Works out the animation, skin and sounds of one cast. The animation comes from the skill's own
 * list, by star. The skin and both sounds go through one ranked list of candidates, drawn from the
 * skill and the caster's passives: the skin joins all the names, a sound takes the first.
 */
#include "views/adventure/combat/SkillStyle.h"

#include "config/ConfigManager.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Qingya::View {
namespace {

using cfg::Skills::SkillCfg;

// One field of the skill and of the passives that fill it in, by priority. None unless the skill does.
std::vector<std::string> StyleCandidates(const SkillCfg& skill, const std::vector<int>& casterSkillIds,
                                         const std::string SkillCfg::*field) {
    // A passive restyles but does not add: a skill without a hit sound stays silent, whatever the
    // passives have.
    if ((skill.*field).empty()) {
        return {};
    }
    std::vector<const SkillCfg*> rows;
    for (const int id : casterSkillIds) {
        const SkillCfg& row = Config().Skill.Get(id);
        if (row.SkillType == cfg::Skills::SkillType::PASSIVE && !(row.*field).empty()) {
            rows.push_back(&row);
        }
    }
    rows.push_back(&skill);
    // The skill went in last and the sort is stable, so at equal priority a passive comes ahead of
    // it.
    std::ranges::stable_sort(rows, {}, &SkillCfg::SkinPriority);

    std::vector<std::string> names;
    for (const SkillCfg* row : rows) {
        names.push_back(row->*field);
    }
    return names;
}

// The last name stands for every star beyond the list.
std::string NameForStar(const std::vector<std::string>& names, int star) {
    // Stars count from 1. Of three names, star 2 takes names[1], and star 5 is cut to 3 and takes
    // names[2].
    return names.empty() ? "" : names[std::min(static_cast<std::size_t>(star), names.size()) - 1];
}

} // namespace

SkillStyle SkillStyle::Of(const SkillCfg& skill, int star, const std::vector<int>& casterSkillIds) {
    const auto sound = [&](const std::string SkillCfg::*field) {
        const auto candidates = StyleCandidates(skill, casterSkillIds, field);
        return candidates.empty() ? "" : "SFX/" + candidates.front() + ".mp3";
    };
    return {.Animation = NameForStar(skill.AnimationName, star),
            .Skin = fmt::to_string(fmt::join(StyleCandidates(skill, casterSkillIds, &SkillCfg::Skin), "_")),
            .CastSound = sound(&SkillCfg::CastAudioName),
            .HitSound = sound(&SkillCfg::HitAudioName)};
}

} // namespace Qingya::View
