#pragma once

#include "platform/core/Record.h"

#include <vector>

namespace Qingya::GameLogic {

class IPlotNode;
struct CreateCfg;

// How far the story with one partner has come.
struct PartnerPlotData {
    int LastPlotId = 0; // the last step remembered; 0 before the story has begun
    std::vector<int> PlotHistory;
    int RoundTalkTimes = 0; // talks begun this year
    QINGYA_FIELDS(LastPlotId, PlotHistory, RoundTalkTimes)
};

// The same, with the talk that is under way. A talk does not survive a restart.
struct PartnerPlot : PartnerPlotData {
    PartnerPlot() = default;
    explicit PartnerPlot(const PartnerPlotData& data) : PartnerPlotData(data) {}
    PartnerPlotData ToData() const { return *this; }

    void CreateNewWorld(const CreateCfg&) { *this = {}; }
    void OnNextYear() {
        CurrentPlot = nullptr;
        RoundTalkTimes = 0;
    }

    const IPlotNode* CurrentPlot = nullptr;
};

} // namespace Qingya::GameLogic
