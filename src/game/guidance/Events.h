#pragma once

#include "config/Enums.h"

namespace Qingya::GameLogic {

// Open the guide to the main screen.
struct ShowMainViewGuidanceEvent {
    cfg::NewPeopleGuidanceType Type = cfg::NewPeopleGuidanceType::MainGame;
};

// Open the guide to dungeons.
struct ShowDungeonGuidanceEvent {
    cfg::NewPeopleGuidanceType Type = cfg::NewPeopleGuidanceType::FuBen;
};

struct NewComerEvents {};

} // namespace Qingya::GameLogic
