/*
 * Draws techniques to offer a role, teaches them star by star, and swaps heart methods. An offer
 * carries the star that learning would reach, but LearnSkill takes only the id and works the star
 * out from the role's own list. The star cap is tested both when drawing and when learning, so an
 * outdated offer changes nothing at the top star.
 */
#include "game/techniques/SkillSystem.h"

#include "config/ConfigManager.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/helpers/RandomHelper.h"
#include "game/roles/Role.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Qingya::GameLogic {
namespace {

using cfg::Skills::SkillCfg;

// Exchanges the attributes of the star before for those of this one.
void GrantStarAttrs(Role& role, const SkillCfg& row, int star) {
    // Star n reads entry n - 1. With two entries, star 3 is logged and left before anything is
    // taken away, so the role keeps what star 2 gave.
    if (star < 1 || star > std::ssize(row.AddAttrs)) {
        Log::Error("Technique {} lists no attributes for star {}.", row.ID, star);
        return;
    }
    const auto& gained = row.AddAttrs[star - 1].Attrs;
    if (star > 1) {
        // A kind that both stars give is recomputed only once, so that no listener sees it dip.
        for (const auto& lost : row.AddAttrs[star - 2].Attrs) {
            const bool givenAgain = std::ranges::count(gained, lost.Type, &cfg::Role::AttrPair::Type) > 0;
            // If star 1 gave 10 of a kind and star 2 gives 25, this takes off 10 and AddValues
            // below puts on 25, a net gain of 15.
            role.AddValue(lost.Type, -lost.Value, AttrSource::Skill, !givenAgain);
        }
    }
    role.AddValues(gained, AttrSource::Skill);
}

} // namespace

std::vector<Skill> SkillSystem::SpawnRadomSkill(const Role& role, int num) {
    const auto& classes = Config().XinFa.Get(role.Xinfa).CanLeanSkillClass;
    std::vector<Skill> candidates;
    for (const SkillCfg& row : Config().Skill.DataList()) {
        const bool allowed = std::ranges::find(classes, row.SkillClass) != classes.end();
        const int star = role.SkillData().StarOf(row.ID);
        if (allowed && row.SkillType != cfg::Skills::SkillType::XINFA && star < MAX_STAR) {
            candidates.emplace_back(row.ID, star + 1);
        }
    }
    return RandomHelper::ShuffleSelf(candidates, num);
}

void SkillSystem::LearnSkill(Role& role, int id) {
    const SkillCfg& row = Config().Skill.Get(id);
    auto& skills = role.SkillData().Skills;
    if (const auto held = std::ranges::find(skills, id, &Skill::Id); held == skills.end()) {
        skills.emplace_back(id, 1);
        BloodHelper::AddBonus(role, BloodIds::HuangGuShengTi);
    } else if (held->Star() < MAX_STAR) {
        held->SetStar(held->Star() + 1);
    } else {
        return;
    }
    // This must follow the change to the list: StarOf then gives 1 for a technique just learned,
    // or the raised star. Other active types get no attributes here.
    if (row.ActiveType == cfg::Skills::ActiveType::LEARNSKILL) {
        GrantStarAttrs(role, row, role.SkillData().StarOf(id));
    }
}

void SkillSystem::ChangeXinFa(Role& role, int id) {
    const auto& methods = Config().XinFa;
    // A role without a method has no row to look up, so its first method adds its whole speed.
    // From 1.5 to 2, the role gains 0.5.
    const float oldSpeed = role.Xinfa == XinFaIds::None ? 0 : methods.Get(role.Xinfa).Speed;
    const float newSpeed = methods.Get(id).Speed;
    // The role may refuse, so it is asked before its speed is touched.
    role.ChangeXinFa(id);
    role.AddValue(AttrType::SPEED, newSpeed - oldSpeed, AttrSource::Origin);
}

int SkillSystem::GetXinFaSkillNum(const Role& role) const {
    const auto ownClass = Config().XinFa.Get(role.Xinfa).SkillClass;
    return static_cast<int>(std::ranges::count(role.SkillData().Skills, ownClass, [](const Skill& skill) {
        return Config().Skill.Get(skill.Id()).SkillClass;
    }));
}

} // namespace Qingya::GameLogic
