/*
 * Shows one building: its scenery, its heading and two lists that RefreshData rebuilds according
 * to the building's type. Clicks on most entries send a command, and the listeners set up in
 * OnCreate answer the resulting events by opening the story dialog, a side panel or the dungeon
 * screen. The building is looked up through Param each time, so no copy of its row is kept.
 * Closing the view closes the side panels too.
 */
#include "views/partner/building/BuildingView.h"

#include "adventure/buildings/BuildingsModel.h"
#include "adventure/buildings/Commands.h"
#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "game/helpers/RedDotHelper.h"
#include "game/helpers/RedDotUI.h"
#include "game/partners/Partner.h"
#include "game/partners/PartnerSystem.h"
#include "game/plots/Commands.h"
#include "game/world/WorldModel.h"
#include "views/adventure/dungeon/DungeonView.h"
#include "views/adventure/dungeon/EnterMiJingView.h"
#include "views/common/RoleDisplay.h"
#include "views/home/main/MainView.h"
#include "views/partner/ascension/ShengXianTaiView.h"
#include "views/partner/plot/PlotView.h"
#include "views/partner/subbuilding/SubBuildingView.h"

namespace Qingya::View {

using cfg::Buildings::BuildingType;

// Both assets are awaited one after the other, the skeleton first. PlayScenery asks for the same
// skeleton key again once the view is shown.
Task<> BuildingView::OnPreload() {
    co_await LoadSkeletonByKey(Row().BuildingSpine);
    co_await LoadPicture(Row().BackGroundIcon);
}

void BuildingView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &BuildingView::Leave});
    ListenToTalks();
    ListenToPlaces();
    // It hides the map a frame before it is shown.
    ShowHeading();
}

void BuildingView::OnShow() {
    RedDotHelper::CancelBuildRedDot(Param().BuildingId);
    // PlayScenery can still be waiting for its skeleton when the next line runs, so RefreshData
    // must not count on the scenery being there.
    _scenery.Start(PlayScenery());
    RefreshData();
}

void BuildingView::OnBlur() {
    // A sweep ends by bringing the main screen forward, and this one must not wait behind it.
    if (const auto main = UI().GetSingletonView<MainView>(); main && main->SortingOrder() > SortingOrder()) {
        // Reached only if a main screen exists and sorts strictly above this one; being covered by
        // a side panel does not close the building.
        Close();
    }
}

// These are the panels that ListenToPlaces and the realm entries open over the building.
void BuildingView::OnClose() {
    UI().CloseView<SubBuildingView>();
    UI().CloseView<ShengXianTaiView>();
    UI().CloseView<EnterMiJingView>();
}

void BuildingView::ListenToTalks() {
    Listen<StartPartnerPlotEvent>([](const StartPartnerPlotEvent& talk) {
        UI().OpenView<PlotView>({.PlotCtrl = std::make_shared<PartnerPlotCtrl>(talk.Partner)});
    });
    // The talk may have changed what the cells show, such as the favour level, so both lists are
    // built again.
    Listen<PartnerEndTalkPlotEvent>([this] { RefreshData(); });
}

void BuildingView::ListenToPlaces() {
    Listen<EnterSubBuildingEvent>([this](const EnterSubBuildingEvent& place) {
        // The building object is fetched from the model by the event's id, while the sub-building
        // is passed on as an id. The new panel is opened before the exit commands for the other
        // kinds of place are sent.
        UI().OpenView<SubBuildingView>(
            {.Building = GetModel<BuildingsModel>()->AllBuildings().At(place.BuildingId),
             .SubBuildingId = place.SubBuildingId});
        SendCommand<ExitShengXianTaiCommand>();
        SendCommand<ExitMiJingBuildingCommand>();
    });
    Listen<EnterSXTBuildingEvent>([this](const EnterSXTBuildingEvent& place) {
        UI().OpenView<ShengXianTaiView>({place.BuildingId, place.SubBuildingId});
        SendCommand<ExitSubBuldingCommand>();
    });
    Listen<EnterMiJingEvent>([this](const EnterMiJingEvent& place) {
        UI().OpenView<EnterMiJingView>({place.BuildingId, place.SubBuildingId});
        SendCommand<ExitSubBuldingCommand>();
    });
    // The tower's realms are entered through their side panel.
    Listen<EnterDungeonEvent>([this](const EnterDungeonEvent& entry) {
        // All three tests must hold: the event carries an adventure, this view is still open, and
        // the building is of the TIANMO type. For other types the event is left alone here.
        if (entry.Adventure && IsOpen() && Row().BuildingType == BuildingType::TIANMO) {
            UI().OpenView<DungeonView>({.Adventure = entry.Adventure});
            Close();
        }
    });
}

// The main screen is refreshed before this one goes. Only the close button takes this way; the
// other calls of Close in this class skip the refresh.
void BuildingView::Leave() {
    if (const auto main = UI().GetSingletonView<MainView>()) {
        main->RefreshData();
    }
    Close();
}

const cfg::Buildings::BuildingCfg& BuildingView::Row() const {
    return Config().Building.Get(Param().BuildingId);
}

Task<> BuildingView::PlayScenery() {
    _controller->BuildingSpine->SetData(co_await LoadSkeletonByKey(Row().BuildingSpine));
    _controller->BuildingSpine->PlayLooping(Row().Animation);
}

void BuildingView::ShowHeading() {
    _controller->MainViewRole->SetData();
    _controller->BgIcon->SetSprite(Row().BackGroundIcon);
    _controller->Name->SetText(Row().Name);
}

void BuildingView::RefreshData() {
    ShowHeading();
    // Hidden first: a badge that went at the end of the frame would take its successor's listener along.
    for (const auto& list : {_controller->Partners, _controller->SubBuildings}) {
        Velk::TransformExtension::ActiveChilds(list, false);
        Velk::TransformExtension::DestroyAllChildren(list);
    }

    const int year = GetModel<WorldModel>()->Year();
    // Each case returns the void call directly, which is what keeps it from reaching the Close
    // below. A building of a type not listed here therefore closes the view at once.
    switch (Row().BuildingType) {
    case BuildingType::PLOT:
        return ShowPlotBuilding();
    case BuildingType::LIUDAO:
        return ShowLiuDaoBuilding(year);
    case BuildingType::TIANMO:
        return ShowTianMoBuilding(year);
    }
    Close();
}

void BuildingView::ShowPlotBuilding() {
    const int buildingId = Param().BuildingId;
    for (const PartnerPtr& partner : GetSystem<PartnerSystem>()->GetShowPartners(buildingId)) {
        AddPartner(partner);
    }
    for (const auto* place : GetSystem<BuildingSystem>()->GetCanShowSubBuilding(buildingId)) {
        // The id is copied into the handler, so a later click does not depend on the row pointer
        // from this loop.
        const auto enter = [this, buildingId, id = place->ID] {
            SendCommand<EnterSubBuildingCommand>(buildingId, id);
        };
        const auto badge = AddPlace(place->Name, enter)->Get<RedDotUI>();
        // The path is assigned before init is called, so that init already finds the badge's own
        // path.
        badge->Path = RedDotHelper::GetSubBuidingPath(place->ID);
        badge->init();
    }
}

void BuildingView::ShowLiuDaoBuilding(int year) {
    for (const auto* realm : DungeonSystem::GetLiuDaoDungeon()) {
        // Realms stay listed once opened: one with OpenYear 3 is missing in year 2 and present in
        // years 3, 4 and later. A click opens the panel directly, without a command.
        if (realm->OpenYear <= year) {
            AddPlace(realm->Name, [this, id = realm->ID] {
                UI().OpenView<SubBuildingView>({.DungeonId = id, .DungeonsModel = GetModel<DungeonsModel>()});
            });
        }
    }
}

void BuildingView::ShowTianMoBuilding(int year) {
    // Outside this stage the list stays empty, but the view remains open with its heading.
    if (GetModel<WorldModel>()->Stage() != WorldStage::TianMo) {
        return;
    }
    for (const auto* page : DungeonSystem::GetTianMoDungeon()) {
        // Unlike the LiuDao realms, a page shows in its opening year alone: OpenYear 3 is listed
        // in year 3 and gone in year 4. A perfect completion removes it even within that year.
        if (page->OpenYear == year && !GetSystem<DungeonSystem>()->IsPerfectComplete(page->ID)) {
            AddPlace(page->Name, [this, id = page->ID] { SendCommand<EnterDungeonCommand>(id); });
        }
    }
}

void BuildingView::AddPartner(const PartnerPtr& partner) {
    const auto cell = Instantiate(_controller->ItemPartner, _controller->Partners);
    cell->Get<Text>("Name/Text")->SetText(partner->Name);
    cell->Get<Text>("FavoriteLevel/Text")->SetText(std::to_string(partner->FavoriteLevel));
    RoleDisplay::SetPortrait(*partner, cell->Get<Image>("IconBg/Image"));
    cell->Get<Image>("Favorite/FavoriteV")->SetFillAmount(RoleDisplay::FavourOf(*partner).Share);
    // The handler holds a share in the partner, which keeps the object alive for as long as the
    // cell can be clicked.
    cell->Get<Button>("IconBg")->OnClick.Set(
        [this, partner] { SendCommand<StartPartnerPlotCommand>(partner); });
}

// Hands back the new cell so that the caller can add to it, as ShowPlotBuilding does with the
// badge; the dungeon lists ignore it.
Handle<SceneObject> BuildingView::AddPlace(const std::string& name, Action<> enter) {
    const auto cell = Instantiate(_controller->ItemSubBuilding, _controller->SubBuildings);
    cell->Get<Text>("Text")->SetText(name);
    cell->Get<Button>()->OnClick.Set(std::move(enter));
    return cell;
}

} // namespace Qingya::View
