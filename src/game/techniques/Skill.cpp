/*
 * Turns a character's learned techniques into their saved form and back, keeping their order, and
 * looks up stars by id.
 */
#include "game/techniques/Skill.h"

#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"

#include <algorithm>

namespace Qingya::GameLogic {

SkillData::SkillData(const SkillStorageDataList& list) {
    for (const SkillStorageData& saved : list.Skills) {
        // Only the id is checked against the table; the saved star is taken as it stands.
        if (FindSavedRow(Config().Skill, saved._id, "technique")) {
            Skills.emplace_back(saved._id, saved._star);
        }
    }
}

SkillStorageDataList SkillData::ToData() const {
    SkillStorageDataList list;
    for (const Skill& skill : Skills) {
        list.Skills.push_back(skill.ToData());
    }
    return list;
}

int SkillData::StarOf(int id) const {
    const auto found = std::ranges::find(Skills, id, &Skill::Id);
    return found == Skills.end() ? 0 : found->Star();
}

} // namespace Qingya::GameLogic
