#pragma once

#include "config/Enums.h"

#include <memory>
#include <vector>

namespace Qingya::GameLogic {

class IPlotNode;
class MainRole;
class Partner;

// One attribute that a story step changed.
struct RewardAttrInfo {
    cfg::Role::AttrType AttrType{};
    float Value = 0;
    float BloodAdd = 0; // what the character's bloodlines added on top
    bool IsCriticalStrike = false;
    bool HaveBloodAdd = false;
};

// A step gave stones or energy.
struct ShowRewardStoneOrEnergyEvent {
    cfg::PlotRewardType RewardType{};
    int Value = 0;
};

// A step has paid out. Sent even when it changed no attribute.
struct ShowRewardAttrToastEvent {
    std::vector<RewardAttrInfo> RewardsInfo;
};

// Tell the player what this step cost and gave.
struct ShowRewardAndCostToastEvent {
    const IPlotNode* PlotNode = nullptr;
};

// The stories that open the year have all been told.
struct WorldPlotEndPlotEvent {};

// A talk has begun.
struct StartPartnerPlotEvent {
    GameLogic::MainRole* MainRole = nullptr;
    std::shared_ptr<GameLogic::Partner> Partner;
};

// A talk is over.
struct PartnerEndTalkPlotEvent {};

// A story of a sub-building has begun.
struct StartBuildingPlotEvent {};

// The life is completed and its save is gone: show the ending.
struct ShowEndPlotEvent {};

} // namespace Qingya::GameLogic
