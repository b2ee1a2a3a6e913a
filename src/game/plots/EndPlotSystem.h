#pragma once

#include "config/plots/Plots.h"
#include "framework/architecture/Architecture.h"

#include <vector>

namespace Qingya::GameLogic {

// The ending that a completed life has earned, by how far it rose and how dear it was to its partners.
class EndPlotSystem final : public Velk::AbstractSystem {
public:
    // Decides the ending and turns to its first page.
    void SetTypeAndCanShowPlot();
    cfg::EndPlotType GetEndPlotType() const { return _endPlotType; }

    // Hands out the pages one by one; null after the last.
    const cfg::Plots::PlotEndCfg* GetCurrPlot();
    // The closing words, which are not among the pages; null if the table has none for this ending.
    const cfg::Plots::PlotEndCfg* GetEndPlot() const;

private:
    cfg::EndPlotType DecideType();
    bool BelongsToEnding(const cfg::Plots::PlotEndCfg& row) const;
    bool IsPage(const cfg::Plots::PlotEndCfg& row);

    std::vector<const cfg::Plots::PlotEndCfg*> _canShowPlot;
    cfg::EndPlotType _endPlotType{};
    std::size_t _currPlotIndex = 0;
};

} // namespace Qingya::GameLogic
