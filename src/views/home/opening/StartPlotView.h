#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct StartPlotViewController final : Velk::UIController {
    Handle<Text> PlotContent = Bind("PlotContent");
    Handle<Button> ButtonContinue = Bind("BtnContinue");
    Handle<Button> ButtonSkip = Bind("BtnSkip");
};

// The opening story, typed out page by page before the player's first life.
class StartPlotView final : public GameViewOf<StartPlotViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"StartPlotView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override { _typing.Cancel(); }

    Task<> ShowPlot(int pageNum);
    void Continue();
    Task<> GoToCreation();

    int _currentPage = 1;
    bool _isShowAllText = false; // the page stands complete
    LatestRequest _typing;
};

} // namespace Qingya::View
