/*
 * Declares the story dialog with its parameter and widget bindings. The caller supplies the
 * controller through the parameter, and the view takes a share in it while open.
 */
#pragma once

#include "views/common/GameView.h"
#include "views/partner/plot/PlotCtrl.h"

#include <memory>
#include <optional>

namespace Qingya::View {

struct PlotViewParam : Velk::UIViewParam {
    // Must not be null: OnShow uses it at once without a test.
    std::shared_ptr<View::PlotCtrl> PlotCtrl;
};

struct PlotViewController final : Velk::UIController {
    Handle<Text> Year = Bind("Page/Title/Text");
    Handle<Text> Plot = Bind("Page/Plot");
    Handle<Image> Scene = Bind("Page/Scene");
    Handle<SceneObject> Speaker = Bind("Page/Speaker");
    Handle<Image> SpeakerIcon = Bind("Page/Speaker/Icon");
    Handle<SceneObject> OptionsRoot = Bind("Page/Options");
    // The template that ShowChoices copies into OptionsRoot when a step has more choices than
    // there are entries.
    Handle<SceneObject> ItemOption = Bind("ItemOption");
    Handle<Text> TextNext = Bind("Page/TextNext");
    Handle<Button> ButtonNext = Bind("BtnNext");
};

// Tells a story step by step, and closes at its end. All state of the story lies behind the strategy:
//
//     UI().OpenView<PlotView>({.PlotCtrl = std::make_shared<PartnerPlotCtrl>(partner)});
class PlotView final : public GameViewOf<PlotViewController, PlotViewParam>, public Velk::ICanSendEvent {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"PlotView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    // An empty optional ends the story and closes the view.
    void ShowPlot(const std::optional<PlotData>& plot);
    void ShowChoices(const std::vector<SelectItem>& choices);

    // Set in OnShow and emptied in OnClose; the click handlers use it in between.
    std::shared_ptr<PlotCtrl> _plotCtrl;
};

} // namespace Qingya::View
