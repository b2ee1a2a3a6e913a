#pragma once

#include "game/techniques/Skill.h"

#include <vector>

namespace Qingya::GameLogic {

class MainRole;
class ResModel;

// The main character gained a level and may choose one of these techniques.
struct LevelUpEvent {
    std::vector<Skill> SkillList;
};

// Every role panel redraws itself from these.
struct RefreshRoleViewEvent {
    MainRole* Role = nullptr;
    GameLogic::ResModel* ResModel = nullptr;
};

} // namespace Qingya::GameLogic
