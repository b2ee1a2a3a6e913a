#pragma once

#include "platform/core/Record.h"

namespace Qingya::GameLogic {

enum class GridStatus {
    Cover = 0,    // Dug, and covered by its distance digit.
    UnCover = 1,  // Not dug, and may hold the treasure.
    Exclude = 2,  // Ruled out.
    Treasure = 3, // The treasure was found here.
};

// One cell of the treasure hunt.
struct ScreatGrid {
    GridStatus status = GridStatus::Cover;
    int Dis = 0;         // Steps from here to the treasure.
    int Pos = 0;         // The cell's number, row by row.
    bool isOpen = false; // Just dug: the board plays the digging once and clears this.

    QINGYA_FIELDS(status, Dis, Pos, isOpen)
};

// A cell is saved as it is.
using ScreatGridData = ScreatGrid;

} // namespace Qingya::GameLogic
