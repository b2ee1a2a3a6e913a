#pragma once

#include "views/common/GameView.h"

namespace Qingya::cfg::Plots {
struct PlotEndCfg;
}

namespace Qingya::View {

struct EndPlotViewController final : Velk::UIController {
    Handle<Text> TextContent = Bind("TextContent");
    Handle<Button> ButtonNext = Bind("BtnNext");
};

// The pages of the ending that StartEndPlotCommand has chosen. After the last comes the finish screen.
class EndPlotView final : public GameViewOf<EndPlotViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"EndPlotView"};

private:
    void OnCreate() override;

    void ShowPlot(const cfg::Plots::PlotEndCfg* plot);
};

} // namespace Qingya::View
