#pragma once

#include "config/plots/Plots.h"
#include "framework/architecture/Architecture.h"
#include "platform/core/OrderedMap.h"

#include <vector>

namespace Qingya::GameLogic {

// The opening story, which a player sees once, before the first life.
class StartPlotSystem final : public Velk::AbstractSystem {
public:
    using Page = std::vector<const cfg::Plots::PlotStartCfg*>;

    // The paragraphs of a page, counted from 1; null past the last.
    const Page* GetStartPlotByPageNum(int pageNum) const { return _plotStartCfg.Find(pageNum); }

    void SetPlotStatus(bool status);

private:
    void OnInit() override;

    OrderedMap<int, Page> _plotStartCfg;
};

} // namespace Qingya::GameLogic
