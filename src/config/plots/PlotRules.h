#pragma once

#include "config/bloods/Blood.h"
#include "config/du_jie/DuJie.h"
#include "config/items/Items.h"

namespace Qingya::cfg::Plots {

inline constexpr std::string_view GroupName = "Plots";

// What must hold for a story step to run.
struct Cond : TableRow {
    QINGYA_FAMILY(Cond)
};

using CondList = std::vector<std::unique_ptr<Cond>>;

// The main character's final attribute is at least Value.
struct CondAttr final : Row<CondAttr, Cond> {
    Role::AttrType Type{};
    float Value = 0;
    QINGYA_ROW(CondAttr, Type, Value)
};

// The main character has the bloodline.
struct CondBlood final : Row<CondBlood, Cond> {
    int BloodId = 0;
    const Bloods::BloodCfg* BloodId_Ref = nullptr;
    QINGYA_ROW(CondBlood, BloodId)
    QINGYA_REFERENCES(BloodId)
};

// The realm is at least Level.
struct CondPeriod final : Row<CondPeriod, Cond> {
    int Level = 0;
    const DuJie::LevelCfg* Level_Ref = nullptr;
    QINGYA_ROW(CondPeriod, Level)
    QINGYA_REFERENCES(Level)
};

// The world plot is in this life's history.
struct CondPrePlot final : Row<CondPrePlot, Cond> {
    int Id = 0;
    QINGYA_ROW(CondPrePlot, Id)
};

QINGYA_KINDS(Cond, CondAttr, CondBlood, CondPeriod, CondPrePlot)

// What a story step costs.
struct Cost : TableRow {
    QINGYA_FAMILY(Cost)
};

using CostList = std::vector<std::unique_ptr<Cost>>;

struct CostEnergy final : Row<CostEnergy, Cost> {
    int Num = 0;
    QINGYA_ROW(CostEnergy, Num)
};

struct CostStone final : Row<CostStone, Cost> {
    int Num = 0;
    QINGYA_ROW(CostStone, Num)
};

QINGYA_KINDS(Cost, CostEnergy, CostStone)

// What a story step gives.
struct Reward : TableRow {
    QINGYA_FAMILY(Reward)
};

using RewardList = std::vector<std::unique_ptr<Reward>>;

struct RewardAttr final : Row<RewardAttr, Reward> {
    Role::AttrType Type{};
    float Value = 0;
    QINGYA_ROW(RewardAttr, Type, Value)
};

struct RewardEnergy final : Row<RewardEnergy, Reward> {
    int Num = 0;
    QINGYA_ROW(RewardEnergy, Num)
};

// One piece of equipment or one treasure, whatever Num says.
struct RewardItem final : Row<RewardItem, Reward> {
    int Id = 0;
    const Items::ItemCfg* Id_Ref = nullptr;
    int Num = 0;
    QINGYA_ROW(RewardItem, Id, Num)
    QINGYA_REFERENCES(Id)
};

struct RewardStone final : Row<RewardStone, Reward> {
    int Num = 0;
    QINGYA_ROW(RewardStone, Num)
};

QINGYA_KINDS(Reward, RewardAttr, RewardEnergy, RewardItem, RewardStone)

} // namespace Qingya::cfg::Plots
