#pragma once

#include "config/Enums.h"

namespace Qingya::GameLogic {

// An attempt has begun.
struct EnterDuJieViewEvent {};

// The cursor was stopped: play the strike.
struct StartDuJieEffectEvent {
    cfg::ThunderAreaType type{};
};

// The strike was survived and more are to come.
struct ContinueDuJieEvent {};

// Every strike was survived.
struct SuccDuJieEvent {};

// A strike was missed.
struct FailDuJieEvent {};

// The missed strike counts as a perfect one after all.
struct ResurrectionEvent {};

// The attempt is over, one way or the other.
struct ExitDuJieEvent {};

// Redraw the ascension platform.
struct RefreshShengXianTaiEvent {};

} // namespace Qingya::GameLogic
