#pragma once

#include <string>

namespace Qingya::GameLogic {

// A new title for the board.
struct ShowTileEvent {
    std::string c;
};

// A short message for the player.
struct ShowToastEvent {
    std::string c;
};

// Redraw the cells and the price.
struct SetGridEvent {};

} // namespace Qingya::GameLogic
