/*
 * Drives the story dialog: each click asks the controller for a step and passes the answer to
 * ShowPlot, which draws it or closes the view. The view holds the controller from OnShow until
 * OnClose. A step offers either its choices or the button that leads on, not both.
 */
#include "views/partner/plot/PlotView.h"

#include "game/guidance/Commands.h"
#include "game/plots/Commands.h"
#include "game/plots/PlotNode.h"
#include "game/popups/Events.h"
#include "platform/tween/Tween.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {

namespace {

constexpr float InkSoakSeconds = 0.3F;

} // namespace

void PlotView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonNext->OnClick.Set([this] { ShowPlot(_plotCtrl->NextPlot()); });
}

void PlotView::OnShow() {
    _plotCtrl = Param().PlotCtrl;
    // Has to come before the calls below, as GetScene and GetCurrentPlot reach their models and
    // systems through it.
    _plotCtrl->Architecture = &GetArchitecture();

    _controller->Scene->SetSprite(_plotCtrl->GetScene());
    const std::string portrait = _plotCtrl->GetPortrait();
    _controller->Speaker->SetActive(!portrait.empty());
    SpriteHelper::SetSprite(SpriteHelper::PartnerIcon, portrait, _controller->SpeakerIcon);

    ShowPlot(_plotCtrl->GetCurrentPlot());
}

void PlotView::OnClose() {
    // A favour level reached during the talk has waited for its end.
    if (std::dynamic_pointer_cast<PartnerPlotCtrl>(std::exchange(_plotCtrl, nullptr))) {
        SendEvent<OpenNextViewEvent>();
    }
}

void PlotView::ShowPlot(const std::optional<PlotData>& plot) {
    if (!plot) {
        SendCommand<MainViewGuidanceCommand>();
        Close();
        return;
    }
    if (!IsOpen()) {
        return; // Entering the step has closed every screen.
    }

    _controller->Year->SetText(_plotCtrl->GetTitle());
    _controller->Plot->SetText(plot->Content);
    // A quick click can arrive within the 0.3 seconds of the last fade. Were that tween left
    // running, it would go on changing the alpha just reset to 0.
    Tweens::Kill(&_controller->Plot->Object());
    _controller->Plot->SetAlpha(0);
    Tweens::Fade(_controller->Plot, 1, InkSoakSeconds);

    const IPlotNode* node = _plotCtrl->GetCurrentPlotNode();
    const bool isChoice = node->NeedSelect();
    _controller->OptionsRoot->SetActive(isChoice);
    _controller->TextNext->SetActive(!isChoice);
    _controller->ButtonNext->SetActive(!isChoice);
    if (isChoice) {
        ShowChoices(plot->SelectItems);
    } else {
        SendCommand<ShowPlotRewardAndCostCommand>(node);
    }
}

void PlotView::ShowChoices(const std::vector<SelectItem>& choices) {
    const Handle<SceneObject> root = _controller->OptionsRoot;
    const int count = static_cast<int>(choices.size());
    // Entries are reused between steps and created only when too few exist. After a step with
    // three choices, one with two fills the first two and hides the third.
    for (int i = root->ChildCount(); i < count; ++i) {
        Instantiate(_controller->ItemOption, root);
    }
    for (int i = 0; i < root->ChildCount(); ++i) {
        SceneObject& entry = *root->Child(i);
        entry.SetActive(i < count);
        if (i >= count) {
            continue;
        }
        const int id = choices[i].Id;
        entry.Get<Text>("Content/Text")->SetText(choices[i].Desc + _plotCtrl->GetSelectCondition(id, i));
        // A reused entry may still show the cost of an earlier choice, and SetCost leaves it
        // untouched when there is none to show.
        entry.Get("Content/Res")->SetActive(false);
        _plotCtrl->SetCost(entry, id);
        entry.Get<Button>()->OnClick.Set([this, id] { ShowPlot(_plotCtrl->SelectAB(id)); });
    }
}

} // namespace Qingya::View
