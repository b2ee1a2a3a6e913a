#pragma once

#include "framework/architecture/Roles.h"
#include "game/plots/Events.h"

#include <memory>

namespace Qingya::GameLogic {

// A step without choices is on show: announce what it cost and gave.
class ShowPlotRewardAndCostCommand final : public Velk::AbstractCommand {
public:
    explicit ShowPlotRewardAndCostCommand(const IPlotNode* plotNode) : PlotNode(plotNode) {}

    const IPlotNode* PlotNode;

private:
    void OnExecute() override { SendEvent(ShowRewardAndCostToastEvent{PlotNode}); }
};

// Begins this year's talk with a partner. StartPartnerPlotEvent follows if there is anything to say.
class StartPartnerPlotCommand final : public Velk::AbstractCommand {
public:
    explicit StartPartnerPlotCommand(std::shared_ptr<Partner> partner) : _partner(std::move(partner)) {}

private:
    void OnExecute() override;

    std::shared_ptr<Partner> _partner;
};

// Begins a story of a sub-building. StartBuildingPlotEvent follows if it could be paid for.
class StartBuildingPlotCommand final : public Velk::AbstractCommand {
public:
    StartBuildingPlotCommand(int buildingId, int subBuildingId, int plotId)
        : _buildingId(buildingId), _subBuildingId(subBuildingId), _plotId(plotId) {}

private:
    void OnExecute() override;

    int _buildingId;
    int _subBuildingId;
    int _plotId;
};

// The opening story begins, which makes the player a newcomer.
class StartPlotCommand final : public Velk::AbstractCommand {
public:
    explicit StartPlotCommand(bool watched) : isWatched(watched) {}

    bool isWatched;

private:
    void OnExecute() override;
};

// Completes the life: its save is deleted and ShowEndPlotEvent is sent.
class ShowEndPlotCommand final : public Velk::AbstractCommand {
    void OnExecute() override;
};

// Unlocks what the completed life has earned and decides its ending.
class StartEndPlotCommand final : public Velk::AbstractCommand {
    void OnExecute() override;
};

} // namespace Qingya::GameLogic
