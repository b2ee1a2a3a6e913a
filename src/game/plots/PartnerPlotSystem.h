#pragma once

#include "game/plots/PartnerPlot.h"
#include "game/plots/PlotGraph.h"
#include "game/plots/PlotSystem.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

class PartnersModel;

// The running story with each partner, told in one talk a year. A talk takes up where the last one paused.
class PartnerPlotSystem final : public PlotSystem, public IWorldSystem {
public:
    void CreateNewWorld(const CreateCfg&) override {}
    // The year engine does not call this: PartnersModel clears the talk counts itself.
    void NextYear() override;
    void ReCoverRegister() override {}

    // Uses up the year's talk and answers its first step; null when there is none, or it cannot be entered.
    const IPlotNode* StartPlot(Partner& partner, const PartnersModel& partnersModel);
    // The step with which a talk would begin. A partner whose rival is befriended only gives a cold word.
    const IPlotNode* GetPlot(const Partner& partner, const PartnersModel& partnersModel) const;

    // Talking. Each answers the step to show, which is the same one again after a refusal, or null at the
    // end. A step may be the partner's death, so whoever talks keeps a share in the partner.
    const IPlotNode* GetCurrentPlot(const PartnerPlot& plot) const { return plot.CurrentPlot; }
    const IPlotNode* NextPlot(PartnerPlot& plot);
    const IPlotNode* SelectAB(PartnerPlot& plot, int id);
    const IPlotNode* SetCurrentPlot(PartnerPlot& plot, const IPlotNode* node);

    // Also grants the step's favour.
    bool DoReword(const IPlotNode& node) override;
    // The step's partner leaves the life, and its rivals forget the main character.
    void PartnerDead(const IPlotNode& node);

    static bool IsPlotStart(const cfg::Plots::PlotPartnerCfg& row);

private:
    using Graph = PlotGraph<PartnerPlotNode>;

    void OnInit() override;

    Graph _plots;
    Graph::Shelves _partnerPlots;
    Graph::Shelves _hatePlots;
};

} // namespace Qingya::GameLogic
