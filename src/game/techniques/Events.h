#pragma once

#include "game/techniques/Skill.h"

#include <string>
#include <vector>

namespace Qingya::GameLogic {

// A new offer for the technique choice.
struct FillTreasureEvent {
    std::vector<Skill> skills;
    bool isEffect = false; // whether the screen plays its redraw effect
};

// A message for the technique choice to show as a toast.
struct ShowToastInfoEvent {
    std::string Toast;
};

} // namespace Qingya::GameLogic
