#pragma once

#include "framework/save/SaveResult.h"
#include "platform/core/Application.h"

#include <optional>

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

// What the player is to hear of the saves: that they fail and why, or, once, that they are made again.
struct SaveNotice {
    Velk::SaveResult Cause = Velk::SaveResult::Saved;
    std::optional<int> KeptYear; // the year of this life that its file holds, if it holds one
};

// A SaveNotice waits; GameStorageSystem::TakeSaveNotice gives it to the first screen that asks.
struct SaveNoticeEvent {};

} // namespace Qingya::GameLogic
