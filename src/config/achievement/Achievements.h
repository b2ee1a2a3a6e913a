#pragma once

#include "config/achievement/ConType.h"
#include "config/items/Items.h"

namespace Qingya::cfg::Achievement {

inline constexpr std::string_view GroupName = "Achievement";

// A whole amount of one attribute.
struct Attr final : Row<Attr> {
    Role::AttrType Type{};
    int Value = 0;

    QINGYA_ROW(Attr, Type, Value)
};

// A rank earned by the number of achievements.
struct AchieveLevelCfg final : Row<AchieveLevelCfg> {
    int ID = 0;
    int NeedNum = 0;
    std::string Desc;
    int Effect = 0; // percent added to the weight of RED equipment

    QINGYA_ROW(AchieveLevelCfg, ID, NeedNum, Desc, Effect)
};

using AchieveLevel = MapTable<"Achievement.AchieveLevel", &AchieveLevelCfg::ID>;

// A feat that stays unlocked across lives.
struct AchievementCfg final : Row<AchievementCfg> {
    int ID = 0;
    std::string AchievementName;
    std::string DescAchievent;
    std::string DescReward;
    int Group = 0; // the tab that lists it
    Achieve::ConTypeList AchieveConType;
    std::vector<Attr> CumulativeEffect;       // given in every later life
    std::vector<Items::Simple> RewardToDaoJu; // given once
    std::string RewardHeadPortrait;

    QINGYA_ROW(AchievementCfg, ID, AchievementName, DescAchievent, DescReward, Group, AchieveConType,
               CumulativeEffect, RewardToDaoJu, RewardHeadPortrait)
};

using Achievements = MapTable<"Achievement.Achievements", &AchievementCfg::ID>;

} // namespace Qingya::cfg::Achievement
