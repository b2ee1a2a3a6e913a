#pragma once

#include "framework/architecture/Architecture.h"
#include "game/plots/Events.h"
#include "game/plots/PlotNode.h"

namespace Qingya::GameLogic {

// The rules that world, partner and building stories share: whether a step may be entered, what entering
// costs and gives, and which step comes next. Which step is current is for each kind of story to keep.
class PlotSystem : public Velk::AbstractSystem {
public:
    // Whether the step's conditions hold and its costs could be paid.
    virtual bool CanRunPlot(const IPlotNode& node);

    // Pays all of the step's costs, or none of them.
    bool DoCost(const IPlotNode& node);
    // Grants the step's rewards and announces them.
    virtual bool DoReword(const IPlotNode& node);
    bool DoCostAndReword(const IPlotNode& node) { return DoCost(node) && DoReword(node); }

    // The step that follows by itself, or null when the story ends here.
    const IPlotNode* GetNextPlot(const IPlotNode* parent);
    // The step that the player chose, or null when that choice is not open. It may still be unaffordable.
    const IPlotNode* GetSelectPlot(const IPlotNode* parent, int selectId);

    // The share by which one attribute gain is raised; asked anew for each.
    virtual float RewardAttrAddPercent() { return 0; }

    // Grants one treasure or one piece of equipment, and notes it for the reward pop-up.
    void AddItemByType(int plotId, int itemId);
    void ClearPlotRewardItem();

protected:
    // Tests the step, then pays for it and grants its rewards.
    bool TryEnter(const IPlotNode& node) { return CanRunPlot(node) && DoCostAndReword(node); }
    // Tells the achievements of the step that is current, if one is, and hands it on.
    static const IPlotNode* Record(const IPlotNode* current);

private:
    MainRole& Character();
    bool Holds(const cfg::Plots::Cond& condition);
    bool MeetsThreshold(const IPlotNode& node);
    bool CanPay(const IPlotNode& node);

    void GrantStones(const cfg::Plots::RewardStone& reward);
    void GrantEnergy(const cfg::Plots::RewardEnergy& reward);
    RewardAttrInfo GrantAttr(const cfg::Plots::RewardAttr& reward);
};

} // namespace Qingya::GameLogic
