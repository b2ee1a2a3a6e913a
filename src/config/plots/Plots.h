#pragma once

#include "config/partners/Partner.h"
#include "config/plots/PlotRules.h"

namespace Qingya::cfg::Plots {

// A step of a year's main or random story.
struct PlotWorldCfg final : Row<PlotWorldCfg> {
    int ID = 0;
    int Year = 0;
    std::string Content;
    std::vector<int> Pid; // the steps that it follows
    std::vector<const PlotWorldCfg*> Pid_Ref;
    PlotEvent EventType{};
    std::vector<int> ListEvent; // the steps that follow
    std::vector<const PlotWorldCfg*> ListEvent_Ref;
    std::vector<std::string> ListSelect;          // their option texts, by position
    std::optional<Role::AttrPair> AttrSingleNeed; // the threshold of a branch by attribute
    Plots::PlotType PlotType{};
    CondList Conds;
    CostList Cost;
    RewardList Rewards;

    QINGYA_ROW(PlotWorldCfg, ID, Year, Content, Pid, EventType, ListEvent, ListSelect, AttrSingleNeed,
               PlotType, Conds, Cost, Rewards)
    QINGYA_REFERENCES(Pid, ListEvent)
};

using PlotWorld = MapTable<"Plots.PlotWorld", &PlotWorldCfg::ID>;

// A step of a partner's story.
struct PlotPartnerCfg final : Row<PlotPartnerCfg> {
    int ID = 0;
    int PartnerId = 0;
    const Partners::PartnerCfg* PartnerId_Ref = nullptr;
    std::string Content;
    std::vector<int> Pid; // the steps that it follows
    std::vector<const PlotPartnerCfg*> Pid_Ref;
    PlotEvent EventType{};
    std::vector<int> ListEvent; // the steps that follow
    std::vector<const PlotPartnerCfg*> ListEvent_Ref;
    std::vector<std::string> ListSelect;          // their option texts, by position
    std::optional<Role::AttrPair> AttrSingleNeed; // the threshold of a branch by attribute
    Plots::PlotType PlotType{};
    CondList Conds;
    CostList Cost;
    RewardList Rewards;
    int RewardFavorite = 0;

    QINGYA_ROW(PlotPartnerCfg, ID, PartnerId, Content, Pid, EventType, ListEvent, ListSelect, AttrSingleNeed,
               PlotType, Conds, Cost, Rewards, RewardFavorite)
    QINGYA_REFERENCES(PartnerId, Pid, ListEvent)
};

using PlotPartner = MapTable<"Plots.PlotPartner", &PlotPartnerCfg::ID>;

// A step of a story that a sub-building offers.
struct PlotBuildingCfg final : Row<PlotBuildingCfg> {
    int ID = 0;
    int SubBuildingId = 0;
    const Buildings::SubBuildingCfg* SubBuildingId_Ref = nullptr;
    std::vector<int> Years; // in which a start is offered
    std::string Title;
    std::string Content;
    int YearTimes = 0;      // plays a year
    std::optional<int> Pid; // the step that it follows
    const PlotBuildingCfg* Pid_Ref = nullptr;
    PlotEvent EventType{};
    std::vector<int> ListEvent; // the steps that follow
    std::vector<const PlotBuildingCfg*> ListEvent_Ref;
    std::vector<std::string> ListSelect;          // their option texts, by position
    std::optional<Role::AttrPair> AttrSingleNeed; // the threshold of a branch by attribute
    Plots::PlotType PlotType{};
    CondList Conds;
    CostList Cost;
    RewardList Rewards;

    QINGYA_ROW(PlotBuildingCfg, ID, SubBuildingId, Years, Title, Content, YearTimes, Pid, EventType,
               ListEvent, ListSelect, AttrSingleNeed, PlotType, Conds, Cost, Rewards)
    QINGYA_REFERENCES(SubBuildingId, Pid, ListEvent)
};

using PlotSubBuilding = MapTable<"Plots.PlotSubBuilding", &PlotBuildingCfg::ID>;

// A paragraph of the opening.
struct PlotStartCfg final : Row<PlotStartCfg> {
    int ID = 0;
    int PageNum = 0;
    std::string Content;

    QINGYA_ROW(PlotStartCfg, ID, PageNum, Content)
};

using PlotStart = MapTable<"Plots.PlotStart", &PlotStartCfg::ID>;

// A page of an ending.
struct PlotEndCfg final : Row<PlotEndCfg> {
    int ID = 0;
    std::string Content;
    EndPlotStage Stage{};
    std::optional<int> PartnerID;
    const Partners::PartnerCfg* PartnerID_Ref = nullptr;
    std::vector<EndPlotType> PlotCondition; // the endings that show it
    std::string EndPlotAsset;               // the animation of the finish screen

    QINGYA_ROW(PlotEndCfg, ID, Content, Stage, PartnerID, PlotCondition, EndPlotAsset)
    QINGYA_REFERENCES(PartnerID)
};

using PlotEnd = MapTable<"Plots.PlotEnd", &PlotEndCfg::ID>;

} // namespace Qingya::cfg::Plots
