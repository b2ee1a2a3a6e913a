#pragma once

#include "game/plots/BuildingPlot.h"
#include "game/plots/PlotGraph.h"
#include "game/plots/PlotSystem.h"
#include "game/start/Contracts.h"

#include <optional>
#include <vector>

namespace Qingya::GameLogic {

// The short stories that sub-buildings offer, each in its own years and so many times a year.
class BuildingPlotSystem final : public PlotSystem, public IWorldSystem {
public:
    using Offers = std::vector<const cfg::Plots::PlotBuildingCfg*>;

    void CreateNewWorld(const CreateCfg&) override {}
    void NextYear() override;
    void ReCoverRegister() override {}

    // The openings that can still be played there that year, whether or not the player could afford them.
    // Nothing for a place that never has any.
    std::optional<Offers> GetSubBuildingPlot(int buildingId, int subBuildingId, int year);

    // Telling. Each answers the step to show, which is the same one again after a refusal, or null when no
    // story is under way. An opening or a chosen step is only paid for: the screens test its conditions.
    const IPlotNode* StartPlot(BuildingPlot& plot, int plotId);
    const IPlotNode* GetCurrentPlot(const BuildingPlot& plot) const { return plot.CurrentPlot; }
    const IPlotNode* NextPlot(BuildingPlot& plot);
    const IPlotNode* SelectAB(BuildingPlot& plot, int id);
    const IPlotNode* SetCurrentPlot(BuildingPlot& plot, const IPlotNode* node);

    // Here each attribute gain has a chance of being doubled.
    float RewardAttrAddPercent() override;

    static bool IsPlotStart(const cfg::Plots::PlotBuildingCfg& row);

private:
    using Graph = PlotGraph<BuildingPlotNode>;

    void OnInit() override;
    std::vector<BuildingPlot*> AllPlots();

    Graph _plots;
    Graph::Shelves _subBuildingPlots;
    int _curYear = 0; // the year that the play counts belong to
};

} // namespace Qingya::GameLogic
