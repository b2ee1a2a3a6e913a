/*
 * Works out which buildings and sub-buildings are on show in a year, raises red dots for what is
 * new, and moves the player between buildings. A new world and each new year run the same refresh
 * over the buildings of the model. A move takes two calls: EnterBuilding asks by an event, then
 * ConfirmMoveBuilding takes the energy and changes the current building.
 */
#include "adventure/buildings/BuildingSystem.h"

#include "adventure/buildings/BuildingsModel.h"
#include "adventure/buildings/Events.h"
#include "adventure/dungeon/Events.h"
#include "config/ConfigManager.h"
#include "game/helpers/RedDotHelper.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/resources/ResModel.h"
#include "game/world/WorldModel.h"

#include <algorithm>

namespace Qingya::GameLogic {
namespace {

bool ListsYear(const std::vector<int>& years, int year) {
    return std::ranges::find(years, year) != years.end();
}

// A building or sub-building stays for `KeepYear` years from the latest of its show years. When it has just
// appeared, the red dot at `path` is raised and the answer is true.
template <class Place, class Row>
bool RefreshPlace(Place& place, const Row& row, int year, const std::string& path) {
    // Read before IsShow is overwritten, since the red dot depends on the change from hidden to
    // shown.
    const bool wasShown = place.IsShow;
    if (ListsYear(row.ShowYear, year)) {
        place.StartYear = year;
    }
    // With a show year of 10 and a KeepYear of 3, the place is shown in years 10, 11 and 12 and
    // hidden in 13. The first test matters for NeverShownYear: the difference would be negative,
    // so a place that never appeared would pass the second test.
    place.IsShow = place.StartYear <= year && year - place.StartYear < row.KeepYear;
    return RedDotHelper::CheckAndSentRedDot(path, wasShown, place.IsShow);
}

} // namespace

void BuildingSystem::OnInit() {
    RegisterEvent<DungeonTianMoWinEvent>([this](const DungeonTianMoWinEvent&) { HideDemonBuilding(); });
}

void BuildingSystem::CreateNewWorld(const CreateCfg&) {
    GetModel<BuildingsModel>()->SetCurrentBuilding(ZongMen);
    RefreshBuildingShowStatus();
}

void BuildingSystem::NextYear() {
    RefreshBuildingShowStatus();
}

// True lets the caller go straight in. False means that only the question has been sent: nothing
// is paid or moved yet.
bool BuildingSystem::EnterBuilding(int id) {
    const bool isDemonSeal = Config().Building.Get(id).BuildingType == cfg::Buildings::BuildingType::TIANMO;
    if (isDemonSeal || id == GetModel<BuildingsModel>()->CurrentBuilding()) {
        return true;
    }
    SendEvent(IsEnterBuildingEvent{.Id = id});
    return false;
}

bool BuildingSystem::ConfirmMoveBuilding(int id) {
    if (const int cost = Config().Building.Get(id).CostEnergy; cost > 0) {
        MaxValueRes& energy = GetModel<ResModel>()->Energy;
        // Energy equal to the cost is enough. When it falls short, neither the energy nor the
        // current building changes.
        if (energy.Value < cost) {
            SendEvent<EnterDefeatEvent>();
            return false;
        }
        energy.AddValue(-cost);
    }
    // Set before the event goes out, so that a listener that asks for the current building finds
    // the new one.
    GetModel<BuildingsModel>()->SetCurrentBuilding(id);
    SendEvent<MoveBuildingEvent>();
    return true;
}

std::vector<std::shared_ptr<Building>> BuildingSystem::GetCanShowBuilding() {
    auto buildings = GetModel<BuildingsModel>()->GetBuildings();
    // This thins out a copy of the list; the model keeps its hidden buildings.
    std::erase_if(buildings, [](const auto& building) { return !building->IsShow; });
    return buildings;
}

std::vector<const cfg::Buildings::SubBuildingCfg*> BuildingSystem::GetCanShowSubBuilding(int buildingId) {
    std::vector<const cfg::Buildings::SubBuildingCfg*> rows;
    for (const SubBuilding* subBuilding :
         GetModel<BuildingsModel>()->GetBuilding(buildingId).GetSubBuildings()) {
        if (subBuilding->IsShow) {
            rows.push_back(&Config().SubBuilding.Get(subBuilding->Id));
        }
    }
    return rows;
}

const cfg::Buildings::SubBuildingCfg* BuildingSystem::GetSubBuildingById(int id) {
    return Config().SubBuilding.GetOrDefault(id);
}

// Nothing in the new building is shown until a refresh has run over it.
Building BuildingSystem::CreateBuilding(int id) {
    return Building(Config().Building.Get(id));
}

void BuildingSystem::RefreshBuildingShowStatus() {
    const int year = GetModel<WorldModel>()->Year();
    for (const auto& [id, building] : GetModel<BuildingsModel>()->AllBuildings()) {
        const std::string path = RedDotHelper::GetBuidingPath(building->Id());
        RefreshPlace(*building, building->Cfg(), year, path);
        // This runs for hidden buildings too, so the StartYear of their sub-buildings keeps up
        // with the years.
        for (SubBuilding* subBuilding : building->GetSubBuildings()) {
            // A new sub-building is news enough, and it is told on its parent.
            if (!RefreshPlace(*subBuilding, Config().SubBuilding.Get(subBuilding->Id), year, path)) {
                AnnounceNewPlots(building->Id(), subBuilding->Id, year);
            }
        }
    }
}

void BuildingSystem::AnnounceNewPlots(int buildingId, int subBuildingId, int year) {
    const auto plots = GetSystem<BuildingPlotSystem>()->GetSubBuildingPlot(buildingId, subBuildingId, year);
    if (!plots) {
        return;
    }
    for (const auto* plot : *plots) {
        // A plot counts as shown before if its Years list last year. One with years 5 and 6 is new
        // in year 5, as 4 is not listed, but not in year 6.
        RedDotHelper::CheckAndSentRedDot(RedDotHelper::GetSubBuidingPath(subBuildingId),
                                         ListsYear(plot->Years, year - 1), true);
    }
}

void BuildingSystem::HideDemonBuilding() {
    for (const auto& [id, building] : GetModel<BuildingsModel>()->AllBuildings()) {
        if (building->BuildingType() == cfg::Buildings::BuildingType::TIANMO) {
            building->IsShow = false;
            return;
        }
    }
}

} // namespace Qingya::GameLogic
