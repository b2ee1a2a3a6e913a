#pragma once

#include "platform/core/Application.h"

namespace Qingya::GameLogic {

// A save record of another user was met. That happens before any screen could listen, so making the event
// also raises a flag, on which the start screen ends the game.
struct ExitGameEvent {
    ExitGameEvent() { isUsed() = true; }

    static bool& isUsed() { return Global<Flag>().IsRaised; }

private:
    struct Flag {
        bool IsRaised = false;
    };
};

} // namespace Qingya::GameLogic
