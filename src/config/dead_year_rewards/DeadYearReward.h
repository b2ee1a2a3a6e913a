#pragma once

#include "config/TableShapes.h"

namespace Qingya::cfg::DeadYearRewards {

inline constexpr std::string_view GroupName = "DeadYearRewards";

// What a life that ends in the year ID leaves to the next.
struct DeadYearRewardCfg final : Row<DeadYearRewardCfg> {
    int ID = 0;
    int ZhunYuanNum = 0; // soul
    int BloodStoneNum = 0;

    QINGYA_ROW(DeadYearRewardCfg, ID, ZhunYuanNum, BloodStoneNum)
};

using DeadYearReward = MapTable<"DeadYearRewards.DeadYearReward", &DeadYearRewardCfg::ID>;

} // namespace Qingya::cfg::DeadYearRewards
