#pragma once

#include "platform/core/OrderedMap.h"

namespace Qingya::GameLogic {

class IPlotNode;
struct CreateCfg;

// The story being told at one sub-building, and what was told there this year. Never saved.
struct BuildingPlot {
    void Reset() { *this = {}; }
    void CreateNewWorld(const CreateCfg&) { Reset(); }

    const IPlotNode* CurrentPlot = nullptr;
    OrderedMap<int, int> PlotTimes; // how often each step was entered, by id
};

} // namespace Qingya::GameLogic
