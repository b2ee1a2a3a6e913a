/*
 * Works out what the player could do next: ErrandsAt lists what one building offers, and
 * OpenErrands adds the journeys from where the player stands. The helpers append candidates with
 * their prices, and ErrandsAt drops those that cost too much in one pass at the end. The list is a
 * snapshot of the year, the energy and the stones, so it has to be asked for again after each
 * errand.
 */
#include "simulate/Errand.h"

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/BuildingsModel.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/tribulation/DuJieSystem.h"
#include "game/partners/PartnerSystem.h"
#include "game/plots/BuildingPlotSystem.h"

namespace Qingya::Simulation {
namespace {

using cfg::Buildings::BuildingType;
using enum Errand::Kind;

void ListStories(int buildingId, int subBuildingId, std::vector<Errand>& errands) {
    auto& stories = System<BuildingPlotSystem>();
    const BuildingPlot& told = Model<BuildingsModel>().GetBuilding(buildingId).Plot(subBuildingId);
    // A place without offers gives an empty list. value_or returns by value, so the loop keeps the
    // offers alive after the optional is gone.
    for (const auto* row : stories.GetSubBuildingPlot(buildingId, subBuildingId, Year())
                               .value_or(BuildingPlotSystem::Offers())) {
        if (!stories.CanRunPlot(BuildingPlotNode(*row))) {
            continue;
        }
        // A story allowed 3 times a year and told once has 2 left; one never told counts as 0. The
        // reference is good only until the next emplace_back, which may move the elements.
        Errand& story = errands.emplace_back(Errand{
            .What = Story, .Id = row->ID, .Times = row->YearTimes - told.PlotTimes.ValueOr(row->ID, 0)});
        // Several costs of one kind add up. Costs of other kinds do not show in the errand's
        // price.
        for (const auto& cost : row->Cost) {
            if (const auto* energy = cost->As<cfg::Plots::CostEnergy>()) {
                story.Energy += energy->Num;
            } else if (const auto* stones = cost->As<cfg::Plots::CostStone>()) {
                story.Stones += stones->Num;
            }
        }
    }
}

void ListSubBuilding(int buildingId, int subBuildingId, std::vector<Errand>& errands) {
    // The two special places offer a single errand of their own or nothing; they never fall
    // through to the stories.
    if (BuildingSystem::IsShengXianTai(subBuildingId)) {
        if (auto& platform = System<DuJieSystem>();
            !platform.IsReachUpLimit() && platform.IsMeetDuJieCondition()) {
            errands.push_back({.What = Tribulation, .Energy = platform.GetCurrDuJieLevelCfg()->CostEnergy});
        }
    } else if (BuildingSystem::IsMiJing(subBuildingId)) {
        if (const auto& hunt = Model<ScreatPlaceModel>(); !hunt.isGetTreasure) {
            errands.push_back({.What = Dig, .Stones = hunt.CunStoneCum()});
        }
    } else {
        ListStories(buildingId, subBuildingId, errands);
    }
}

void ListTower(std::vector<Errand>& errands) {
    auto& dungeons = System<DungeonSystem>();
    for (const auto* row : DungeonSystem::GetLiuDaoDungeon()) {
        // The question names no dungeon, so one entry, into whichever row, closes the whole tower.
        if (row->OpenYear <= Year() && !dungeons.HasEnterLiuDao()) {
            errands.push_back({.What = dungeons.IsPerfectComplete(row->ID) ? Sweep : Explore,
                               .Id = row->ID,
                               .Energy = row->EneryCost});
        }
    }
}

} // namespace

std::vector<Errand> ErrandsAt(int buildingId) {
    std::vector<Errand> errands;
    if (Config().Building[buildingId].BuildingType == BuildingType::LIUDAO) {
        ListTower(errands);
    }
    for (const PartnerPtr& partner : System<PartnerSystem>().GetShowPartners(buildingId)) {
        errands.push_back({.What = Talk, .Id = partner->ID()});
    }
    for (const auto* place : System<BuildingSystem>().GetCanShowSubBuilding(buildingId)) {
        ListSubBuilding(buildingId, place->ID, errands);
    }
    // Each errand is weighed alone against the whole purse: with 5 energy, two errands costing 3
    // both stay, though doing one rules out the other.
    std::erase_if(errands,
                  [](const Errand& errand) { return errand.Energy > Energy() || errand.Stones > Stones(); });
    return errands;
}

std::vector<Errand> OpenErrands() {
    const int here = Model<BuildingsModel>().CurrentBuilding();
    std::vector<Errand> errands = ErrandsAt(here);
    for (const auto& building : System<BuildingSystem>().GetCanShowBuilding()) {
        const bool isSpentTower =
            building->BuildingType() == BuildingType::LIUDAO && System<DungeonSystem>().HasEnterLiuDao();
        // Journeys are priced here because the filter in ErrandsAt has already run.
        if (building->Id() != here && !isSpentTower && building->Cfg().CostEnergy <= Energy()) {
            errands.push_back({.What = Travel, .Id = building->Id(), .Energy = building->Cfg().CostEnergy});
        }
    }
    return errands;
}

} // namespace Qingya::Simulation
