#pragma once

#include "game/techniques/Skill.h"

#include <memory>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

class Partner;

// Sent every year with the names, perhaps none, of the befriended partners who grew twice as much.
struct YearAttrGrowCritEvents {
    std::vector<std::string> GrowCritPartner;
};

// A partner reached a favour level and learned these techniques.
struct FavoriteLevelUpEvent {
    std::shared_ptr<Partner> partner;
    std::vector<Skill> SkillList;
};

} // namespace Qingya::GameLogic
