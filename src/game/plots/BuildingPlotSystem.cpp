/*
 * Offers and tells the stories of sub-buildings. OnInit links the table rows into a graph and
 * files the openings by sub-building; GetSubBuildingPlot then filters them by year and by the play
 * counts in the place's BuildingPlot. StartPlot, NextPlot and SelectAB pick a step and hand it to
 * SetCurrentPlot, which pays for it, stores it and counts it.
 */
#include "game/plots/BuildingPlotSystem.h"

#include "adventure/buildings/BuildingsModel.h"
#include "config/ConfigManager.h"
#include "platform/core/Random.h"

namespace Qingya::GameLogic {

bool BuildingPlotSystem::IsPlotStart(const cfg::Plots::PlotBuildingCfg& row) {
    return row.PlotType == cfg::Plots::PlotType::Start;
}

void BuildingPlotSystem::OnInit() {
    _plots.Build(Config().PlotSubBuilding.DataList(), [this](const BuildingPlotNode& node) {
        if (!IsPlotStart(node.Cfg)) {
            return false;
        }
        _subBuildingPlots[node.Cfg.SubBuildingId].push_back(&node);
        return true;
    });
}

std::vector<BuildingPlot*> BuildingPlotSystem::AllPlots() {
    std::vector<BuildingPlot*> plots;
    for (const auto& building : GetModel<BuildingsModel>()->GetBuildings()) {
        for (SubBuilding* place : building->GetSubBuildings()) {
            plots.push_back(&place->Plot);
        }
    }
    return plots;
}

void BuildingPlotSystem::NextYear() {
    for (BuildingPlot* plot : AllPlots()) {
        plot->Reset();
    }
}

std::optional<BuildingPlotSystem::Offers>
BuildingPlotSystem::GetSubBuildingPlot(int buildingId, int subBuildingId, int year) {
    // The map asks about a new year before this system's own turn comes.
    if (std::exchange(_curYear, year) != year) {
        // The exchange has already stored the new year, so further calls for the same year keep
        // the counts. Unlike NextYear, this leaves a story under way in place.
        for (BuildingPlot* plot : AllPlots()) {
            plot->PlotTimes.clear();
        }
    }
    const auto openings = Graph::Shelf(_subBuildingPlots, subBuildingId);
    if (openings.empty()) {
        // An empty list, by contrast, means that the place has openings but none playable this
        // year.
        return std::nullopt;
    }
    const BuildingPlot& plot = GetModel<BuildingsModel>()->GetBuilding(buildingId).Plot(subBuildingId);
    Offers offers;
    for (const BuildingPlotNode* opening : openings) {
        const auto& row = opening->Cfg;
        // With YearTimes 2, an opening entered once is still offered (1 < 2) and one entered twice
        // is not.
        if (std::ranges::count(row.Years, year) > 0 && plot.PlotTimes.ValueOr(row.ID, 0) < row.YearTimes) {
            offers.push_back(&row);
        }
    }
    return offers;
}

const IPlotNode* BuildingPlotSystem::StartPlot(BuildingPlot& plot, int plotId) {
    // A story under way wins over plotId and is answered without being paid for or counted again.
    return plot.CurrentPlot ? plot.CurrentPlot : SetCurrentPlot(plot, _plots.Find(plotId));
}

const IPlotNode* BuildingPlotSystem::NextPlot(BuildingPlot& plot) {
    return SetCurrentPlot(plot, GetNextPlot(plot.CurrentPlot));
}

const IPlotNode* BuildingPlotSystem::SelectAB(BuildingPlot& plot, int id) {
    const IPlotNode* chosen = GetSelectPlot(plot.CurrentPlot, id);
    return chosen ? SetCurrentPlot(plot, chosen) : plot.CurrentPlot;
}

const IPlotNode* BuildingPlotSystem::SetCurrentPlot(BuildingPlot& plot, const IPlotNode* node) {
    if (!node) {
        plot.CurrentPlot = nullptr;
    } else if (DoCostAndReword(*node)) {
        // After a refusal neither the step nor its count changes, and the old step is recorded
        // again.
        plot.CurrentPlot = node;
        ++plot.PlotTimes[node->Id()];
    }
    return Record(plot.CurrentPlot);
}

float BuildingPlotSystem::RewardAttrAddPercent() {
    // GrantAttr adds this share on top, so 1 turns a gain of 5 into 10 and 0 leaves it at 5.
    return Random::Value() < Config().Vertical.MainroleCritRating ? 1 : 0;
}

} // namespace Qingya::GameLogic
