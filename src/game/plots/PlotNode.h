#pragma once

#include "config/plots/Plots.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

// One step of a story: a text, perhaps some choices, and what entering it needs, costs and gives.
class IPlotNode {
public:
    virtual ~IPlotNode() = default;

    // What is shown.
    virtual int Id() const = 0;
    virtual std::string Content() const = 0;
    virtual cfg::Plots::PlotType GetPlotType() const = 0;
    // 0 for the kinds of story that belong to no year, or to no partner.
    virtual int GetYear() const = 0;
    virtual int GetPartnerId() const = 0;

    // Entering it.
    virtual const cfg::Plots::CondList& GetConds() const = 0;
    virtual const cfg::Plots::CostList& GetCost() const = 0;
    virtual const cfg::Plots::RewardList& GetRewards() const = 0;

    // Leaving it: the options' ids and texts, and the threshold of a branch by attribute, if any.
    virtual cfg::Plots::PlotEvent EventType() const = 0;
    virtual const std::vector<int>& ListEvent() const = 0;
    virtual const std::vector<std::string>& ListSelect() const = 0;
    virtual const cfg::Role::AttrPair* GetAttrSingleNeed() const = 0;
    // Whether the player picks the next step.
    virtual bool NeedSelect() const = 0;

    // The steps that may follow. AddNext ignores a step of another table and one that is there already.
    virtual std::vector<const IPlotNode*> GetNext() const = 0;
    virtual void AddNext(const IPlotNode* node) = 0;
};

// A step that is a row of one of the three story tables.
template <class Row>
class PlotNode : public IPlotNode {
public:
    explicit PlotNode(const Row& row) : Cfg(row) {}

    int Id() const override { return Cfg.ID; }
    std::string Content() const override { return Cfg.Content; }
    cfg::Plots::PlotType GetPlotType() const override { return Cfg.PlotType; }
    int GetYear() const override { return 0; }
    int GetPartnerId() const override { return 0; }

    const cfg::Plots::CondList& GetConds() const override { return Cfg.Conds; }
    const cfg::Plots::CostList& GetCost() const override { return Cfg.Cost; }
    const cfg::Plots::RewardList& GetRewards() const override { return Cfg.Rewards; }

    cfg::Plots::PlotEvent EventType() const override { return Cfg.EventType; }
    const std::vector<int>& ListEvent() const override { return Cfg.ListEvent; }
    const std::vector<std::string>& ListSelect() const override { return Cfg.ListSelect; }
    const cfg::Role::AttrPair* GetAttrSingleNeed() const override {
        return Cfg.AttrSingleNeed ? &*Cfg.AttrSingleNeed : nullptr;
    }
    bool NeedSelect() const override {
        using enum cfg::Plots::PlotEvent;
        return Cfg.EventType == SelectA || Cfg.EventType == SelectAB || Cfg.EventType == SelectByAttr;
    }

    std::vector<const IPlotNode*> GetNext() const override { return Next; }
    void AddNext(const IPlotNode* node) override {
        if (dynamic_cast<const PlotNode*>(node) && std::ranges::find(Next, node) == Next.end()) {
            Next.push_back(node);
        }
    }

    const Row& Cfg;
    // A step that stands here twice is twice as likely to be picked.
    std::vector<const IPlotNode*> Next;
};

class WorldPlotNode : public PlotNode<cfg::Plots::PlotWorldCfg> {
public:
    using PlotNode::PlotNode;

    int GetYear() const override { return Cfg.Year; }
};

// The tale of one partner's sudden growth. Its row holds "{0}" where the name belongs.
class WorldPartnerPlotNode final : public WorldPlotNode {
public:
    WorldPartnerPlotNode(const cfg::Plots::PlotWorldCfg& row, std::string partnerName)
        : WorldPlotNode(row), name(std::move(partnerName)) {}

    std::string Content() const override { return ReplaceAll(Cfg.Content, "{0}", name); }

    std::string name;
};

class PartnerPlotNode final : public PlotNode<cfg::Plots::PlotPartnerCfg> {
public:
    using PlotNode::PlotNode;

    int GetPartnerId() const override { return Cfg.PartnerId; }
};

class BuildingPlotNode final : public PlotNode<cfg::Plots::PlotBuildingCfg> {
public:
    using PlotNode::PlotNode;
};

} // namespace Qingya::GameLogic
