#pragma once

// Both travel on the global bus, not the architecture's.
namespace Qingya::GameLogic {

// A story step, of any kind, is on show.
struct RecordPlotEvent {
    int plot = 0;
};

// Achievements have just been unlocked.
struct AchievePopupEvent {};

} // namespace Qingya::GameLogic
