#pragma once

#include "game/plots/PlotGraph.h"
#include "game/plots/PlotSystem.h"
#include "game/plots/WorldPlotModel.h"

#include <optional>
#include <vector>

namespace Qingya::GameLogic {

struct YearAttrGrowCritEvents;

// Picks the stories that open each year and tells them step by step.
class WorldPlotSystem final : public PlotSystem, public IWorldSystem {
public:
    void CreateNewWorld(const CreateCfg&) override { SetNextYearPlot(); }
    void NextYear() override { SetNextYearPlot(); }
    void ReCoverRegister() override {}

    // Telling. Each answers the step to show, which is the same one again after a refusal, or null once the
    // year's stories are over and WorldPlotEndPlotEvent has been sent.
    const IPlotNode* GetCurrentPlot(WorldPlotModel& model);
    const IPlotNode* NextPlot(WorldPlotModel& model);
    const IPlotNode* SelectNextPlot(WorldPlotModel& model, int id);

    // This year's two openings; null for one that it lacks.
    const WorldPlotNode* GetFirstMainPlot();
    const WorldPlotNode* GetRandomMainPlot();

    // Rumours: what was told in a year, and the nearest years that have something to show. A search that
    // finds none answers the year it was given.
    std::optional<std::vector<const IPlotNode*>> GetPlotsWorldCfgByYear(int year);
    int GetCanShowPlotYear(int year);
    int GetLastCanShowPlotYear(int year);
    int GetNextCanShowPlotYear(int year);

    // Null for an id that names no row.
    const WorldPlotNode* GetWorldPlotNodeByID(int id) const { return _plots.Find(id); }

    bool CanRunPlot(const IPlotNode& node) override;
    bool DoReword(const IPlotNode& node) override;

    // The rows that open a story; all others are steps within one.
    static bool IsMainPlotStart(const cfg::Plots::PlotWorldCfg& row);
    static bool IsRandomPlotStart(const cfg::Plots::PlotWorldCfg& row);
    static bool IsPartnerRandomPlotStart(const cfg::Plots::PlotWorldCfg& row);

private:
    using Graph = PlotGraph<WorldPlotNode>;

    void OnInit() override;

    void SetNextYearPlot();
    const WorldPlotNode* GetFirstPlot(const Graph::Shelves& openings, int year);
    void InitYearPartnerRandomPlots(const YearAttrGrowCritEvents& growth);

    const IPlotNode* NextStage(WorldPlotModel& model);
    const IPlotNode* SetCurrentPlot(WorldPlotModel& model, const IPlotNode* node);

    bool HasRumours(int year);
    int CurrentYear();

    Graph _plots;
    Graph::Shelves _yearMainPlots;
    Graph::Shelves _yearRandomPlots;
    std::vector<const WorldPlotNode*> _partnerRandomPlots;
};

} // namespace Qingya::GameLogic
