/*
 * Shows one year's stories at a time and steps between the years that have some. OnShow starts at
 * the year the plot system gives for the current world year, and the two buttons ask it for the
 * neighbouring ones. All three go through TurnTo, which keeps the stored year, the list and the
 * buttons in step.
 */
#include "views/home/rumours/RumoursView.h"

#include "game/plots/WorldPlotSystem.h"
#include "game/world/WorldModel.h"
#include "views/common/Phrases.h"

namespace Qingya::View {

void RumoursView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    _controller->ButtonPre->OnClick.Set(
        [this] { TurnTo(GetSystem<WorldPlotSystem>()->GetLastCanShowPlotYear(_curShowYear)); });
    _controller->ButtonNext->OnClick.Set(
        [this] { TurnTo(GetSystem<WorldPlotSystem>()->GetNextCanShowPlotYear(_curShowYear)); });
}

void RumoursView::OnShow() {
    TurnTo(GetSystem<WorldPlotSystem>()->GetCanShowPlotYear(GetModel<WorldModel>()->Year()));
}

void RumoursView::TurnTo(int year) {
    _curShowYear = year;
    SetResumours(year);

    auto& plots = *GetSystem<WorldPlotSystem>();
    // The plot system answers with the same year when it has no neighbour on that side, so
    // equality switches the button off.
    _controller->ButtonPre->SetInteractable(plots.GetLastCanShowPlotYear(year) != year);
    _controller->ButtonNext->SetInteractable(plots.GetNextCanShowPlotYear(year) != year);
}

bool RumoursView::SetResumours(int year) {
    auto nodes = GetSystem<WorldPlotSystem>()->GetPlotsWorldCfgByYear(year);
    if (!nodes) {
        return false;
    }
    _controller->TextTitle->SetText(YearText(year));
    _controller->RumoursList->SetItems(std::move(*nodes));
    _controller->RumoursList->ScrollTo(0);
    return true;
}

} // namespace Qingya::View
