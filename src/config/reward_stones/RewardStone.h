#pragma once

#include "config/TableShapes.h"

namespace Qingya::cfg::RewardStones {

inline constexpr std::string_view GroupName = "RewardStones";

// The blood stones for an ad on the creation screen, when Num of the day's ads are left.
struct StoneCfg final : Row<StoneCfg> {
    int Num = 0;
    int RewardCount = 0;

    QINGYA_ROW(StoneCfg, Num, RewardCount)
};

using RewardStone = MapTable<"RewardStones.RewardStone", &StoneCfg::Num>;

} // namespace Qingya::cfg::RewardStones
