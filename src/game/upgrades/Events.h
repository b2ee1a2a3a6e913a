#pragma once

#include "platform/core/DateTime.h"

namespace Qingya::GameLogic {

// A grade is being bought.
struct PlayUpgradeEffectEvent {};

// Redraw the upgrade screen.
struct RefreshInfoEvent {};

// An ad was watched: count down to the local time from which the next is offered.
struct SetWatchAdInfoEvent {
    bool IsShowTime = false;
    DateTime OnClickTime;
};

} // namespace Qingya::GameLogic
