/*
 * Shows the pages of an ending, a new one at each click, and then hands over to FinishView. The
 * first page and the final end plot are reported for achievements, the pages between are not. If
 * there is no page at all, OnCreate goes straight on to the finish screen.
 */
#include "views/home/ending/EndPlotView.h"

#include "game/achievements/Events.h"
#include "game/plots/EndPlotSystem.h"
#include "views/home/ending/FinishView.h"

namespace Qingya::View {
namespace {

void RecordForAchievements(const cfg::Plots::PlotEndCfg* page) {
    if (page) {
        Velk::TypeEventSystem::Global().Send(RecordPlotEvent{.plot = page->ID});
    }
}

} // namespace

void EndPlotView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonNext->OnClick.Set([this] { ShowPlot(GetSystem<EndPlotSystem>()->GetCurrPlot()); });
    // Fetched once and used twice, as the button makes the same call to get the page that follows.
    const auto* firstPage = GetSystem<EndPlotSystem>()->GetCurrPlot();
    RecordForAchievements(firstPage);
    ShowPlot(firstPage);
}

void EndPlotView::ShowPlot(const cfg::Plots::PlotEndCfg* plot) {
    if (plot) {
        _controller->TextContent->SetText(plot->Content);
        return;
    }
    // This screen stays open beneath the finish screen, and must not lead to a second reward.
    _controller->ButtonNext->OnClick.Clear();
    const auto* end = GetSystem<EndPlotSystem>()->GetEndPlot();
    RecordForAchievements(end);
    UI().OpenView<FinishView>({.Title = "恭喜通关", .Content = end ? end->Content : ""});
}

} // namespace Qingya::View
