/*
 * Adapts three families of stories to the one interface that the dialog uses. Each controller
 * passes its own story state to the matching plot system, and ToData turns the node that comes
 * back into the text, event type and choices to show. Architecture must be set before any of these
 * calls, since the systems and models are reached through it. Titles, scenes, portraits and costs
 * differ by family and are overridden where needed.
 */
#include "views/partner/plot/PlotCtrl.h"

#include "adventure/buildings/BuildingsModel.h"
#include "config/ConfigManager.h"
#include "game/partners/Partner.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/plots/WorldPlotModel.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/resources/ResModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/world/WorldModel.h"
#include "platform/widgets/Text.h"
#include "views/common/Phrases.h"
#include "views/common/SpriteHelper.h"
#include "views/common/StoryTerms.h"

#include <array>

namespace Qingya::View {

using namespace GameLogic;
using cfg::Plots::PlotEvent;

namespace {

constexpr std::array SeasonScenes{"Winter", "Spring", "Summer", "Autumn"};

// Switches on the cost part of a choice and fills in icon and amount; the number's colour tells
// whether the price can be paid.
void ShowChoiceCost(SceneObject& entry, const StoryPrice& price) {
    entry.Get("Content/Res")->SetActive(true);
    SpriteHelper::SetSprite(SpriteHelper::IconAtlas, price.Icon, entry.Get<Image>("Content/Res/Icon"));
    const auto number = entry.Get<Text>("Content/Res/Num");
    number->SetText(std::to_string(price.Num));
    number->SetColor(Color::Parse(TermColor(price.IsAffordable)).value());
}

} // namespace

// A null node becomes an empty optional, which the dialog takes as the end of the story. Choices
// are filled in only for a node that needs a selection.
std::optional<PlotData> PlotCtrl::ToData(const IPlotNode* node) {
    if (!node) {
        return std::nullopt;
    }
    PlotData data{node->Content(), node->EventType()};
    if (node->NeedSelect()) {
        // Texts and target steps are two parallel lists, paired by index. Stopping at the shorter
        // one keeps both reads in range: three texts with two targets give two choices.
        const std::size_t count = std::min(node->ListEvent().size(), node->ListSelect().size());
        for (std::size_t i = 0; i < count; ++i) {
            data.SelectItems.push_back({node->ListSelect()[i], node->ListEvent()[i]});
        }
    }
    return data;
}

// Needs a step on show, as the node is not tested for null. GetSelectCondition and the title
// lookups by plot id rest on the same condition.
int PlotCtrl::GetCurrentPlotId() {
    return GetCurrentPlotNode()->Id();
}

std::string PlotCtrl::GetScene() {
    const BuildingsModel& buildings = *Architecture->GetModel<BuildingsModel>();
    return buildings.GetBuilding(buildings.CurrentBuilding()).BackGroundIcon();
}

std::string PlotCtrl::GetSelectCondition(int /*plotChildId*/, int currPlotNum) {
    const IPlotNode& node = *GetCurrentPlotNode();
    const auto* need = node.GetAttrSingleNeed();
    // Only the first choice, index 0, of a SelectByAttr step can carry a requirement. Otherwise
    // the result is empty, so the caller can append it without a test.
    if (node.EventType() != PlotEvent::SelectByAttr || currPlotNum != 0 || !need) {
        return {};
    }
    return NeedText(Architecture->GetModel<MainCharacterModel>()->MainRole(), need->Type, need->Value);
}

std::optional<PlotData> WorldPlotCtrl::SelectAB(int id) {
    return ToData(Architecture->GetSystem<WorldPlotSystem>()->SelectNextPlot(_plotModel, id));
}

std::optional<PlotData> WorldPlotCtrl::NextPlot() {
    return ToData(Architecture->GetSystem<WorldPlotSystem>()->NextPlot(_plotModel));
}

const IPlotNode* WorldPlotCtrl::GetCurrentPlotNode() {
    return Architecture->GetSystem<WorldPlotSystem>()->GetCurrentPlot(_plotModel);
}

std::string WorldPlotCtrl::GetTitle() {
    return YearText(Architecture->GetModel<WorldModel>()->Year());
}

std::string WorldPlotCtrl::GetScene() {
    const auto year = static_cast<std::size_t>(Architecture->GetModel<WorldModel>()->Year());
    // The remainder picks the season, with Winter at index 0: year 1 gives Spring, year 3 Autumn,
    // year 4 Winter again.
    return SeasonScenes[year % SeasonScenes.size()];
}

std::optional<PlotData> BuildingPlotCtrl::SelectAB(int id) {
    return ToData(Architecture->GetSystem<BuildingPlotSystem>()->SelectAB(_plot, id));
}

std::optional<PlotData> BuildingPlotCtrl::NextPlot() {
    return ToData(Architecture->GetSystem<BuildingPlotSystem>()->NextPlot(_plot));
}

const IPlotNode* BuildingPlotCtrl::GetCurrentPlotNode() {
    return Architecture->GetSystem<BuildingPlotSystem>()->GetCurrentPlot(_plot);
}

std::string BuildingPlotCtrl::GetTitle() {
    // Looked up by the current step's id, so the title can change as the story moves on.
    return Config().PlotSubBuilding[GetCurrentPlotId()].Title;
}

std::optional<PlotData> PartnerPlotCtrl::SelectAB(int id) {
    return ToData(Architecture->GetSystem<PartnerPlotSystem>()->SelectAB(_partner->plot, id));
}

std::optional<PlotData> PartnerPlotCtrl::NextPlot() {
    return ToData(Architecture->GetSystem<PartnerPlotSystem>()->NextPlot(_partner->plot));
}

const IPlotNode* PartnerPlotCtrl::GetCurrentPlotNode() {
    return Architecture->GetSystem<PartnerPlotSystem>()->GetCurrentPlot(_partner->plot);
}

std::string PartnerPlotCtrl::GetTitle() {
    // The name comes from the partner row that the plot row refers to, not from the _partner
    // object.
    return Config().PlotPartner[GetCurrentPlotId()].PartnerId_Ref->Name;
}

std::string PartnerPlotCtrl::GetPortrait() {
    return _partner->GetIcon();
}

void PartnerPlotCtrl::SetCost(SceneObject& entry, int selectId) {
    // Costs are shown for SelectA steps only. On any other step the entry is left as the dialog
    // prepared it.
    if (GetCurrentPlotNode()->EventType() != PlotEvent::SelectA) {
        return;
    }
    const auto prices = PricesOf(Config().PlotPartner[selectId].Cost, *Architecture->GetModel<ResModel>());
    if (!prices.empty()) {
        // An entry has room for one price, so of several the last is shown.
        ShowChoiceCost(entry, prices.back());
    }
}

} // namespace Qingya::View
