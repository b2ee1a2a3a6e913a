/*
 * Looks up a fighter's skill by type, empties the skill and action contexts for reuse, and logs a
 * runaway chain of skills once.
 */
#include "adventure/combat/Combat.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace Qingya::GameLogic {

// The pointer leads into `skills`, so it is valid only until that vector changes.
const CombatSkill* FightObject::FindSkill(cfg::Skills::SkillType type) const {
    const auto found = std::ranges::find(skills, type, &CombatSkill::SkillType);
    return found != skills.end() ? &*found : nullptr;
}

void SkillContext::Reset() {
    auto records = std::move(playInfos); // Keeps its room for the next skill.
    records.clear();
    *this = {.playInfos = std::move(records)};
}

// Clearing keeps the vectors' capacity for the next action.
void ActionContext::Reset() {
    SkillDamageInfos.clear();
    PlayInfos.clear();
    skills.clear();
}

void Combat::ReportRunaway(int skillId) {
    if (!std::exchange(_hasReportedRunaway, true)) {
        Log::Warning("Skill {} is part of an endless chain and was cut short", skillId);
    }
}

} // namespace Qingya::GameLogic
