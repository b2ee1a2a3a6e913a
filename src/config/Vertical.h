#pragma once

#include "config/role/Attr.h"

namespace Qingya::cfg::Main {

inline constexpr std::string_view GroupName = "Main";

// The energy that the main screen's ad gives in one year.
struct WatchAd final : Row<WatchAd> {
    int ShowYear = 0;
    int Value = 0;

    QINGYA_ROW(WatchAd, ShowYear, Value)
};

} // namespace Qingya::cfg::Main

namespace Qingya::cfg {

// The global constants.
struct VerticalDefine : Row<VerticalDefine> {
    int HeavenWatchAdTime = 0;   // seconds between ads on the upgrade screen
    int HeavenWatchAdMaxNum = 0; // those ads a day
    int ScreatPlaceIntervalTime = 0;
    std::string LiudaoTowerRule;
    std::string TianmoRule;
    std::string DuJieRule;
    std::string GonglueRule;
    int SaoDangEquipNum = 0; // pieces of equipment from a sweep
    std::vector<Role::AttrPair> MainroleInitAttrs;
    int InitStone = 0;
    int InitMaxEnergy = 0;
    int YearAddStone = 0;
    float PartnerCritRating = 0; // the chance that a partner's growth doubles
    int DungeonInitMovepoint = 0;
    float MainroleCritRating = 0; // the chance that training counts double
    int InitBloodStone = 0;
    int DoubleTime = 0;                             // minutes of fast combat for an ad
    float ZhuJieMeiLiZengJiaBaoJiGaiLV = 0;         // added to PartnerCritRating a point of charm
    float ZhuJieMeiLiZengJiaHuoBanChuXianGaiLv = 0; // added to ShowRating a point of charm
    int RefreashBloodNum = 0;                       // blood stones to redraw the bloodline cards
    std::vector<Main::WatchAd> MainViewWatchAdEnergy;
    int DungeonLifeMoveNum = 0; // move points from a revival
    std::string MainRoleDefaultHeadPortrait;

    QINGYA_ROW(VerticalDefine, HeavenWatchAdTime, HeavenWatchAdMaxNum, ScreatPlaceIntervalTime,
               LiudaoTowerRule, TianmoRule, DuJieRule, GonglueRule, SaoDangEquipNum, MainroleInitAttrs,
               InitStone, InitMaxEnergy, YearAddStone, PartnerCritRating, DungeonInitMovepoint,
               MainroleCritRating, InitBloodStone, DoubleTime, ZhuJieMeiLiZengJiaBaoJiGaiLV,
               ZhuJieMeiLiZengJiaHuoBanChuXianGaiLv, RefreashBloodNum, MainViewWatchAdEnergy,
               DungeonLifeMoveNum, MainRoleDefaultHeadPortrait)
};

using Vertical = OneRowTable<"Vertical", VerticalDefine>;

} // namespace Qingya::cfg
