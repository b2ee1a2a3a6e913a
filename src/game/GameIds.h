#pragma once

#include <string_view>

// The table rows that the rules single out. The design data must keep these ids.
namespace Qingya::GameLogic {

// Bloodlines whose effect is written into a rule.
namespace BloodIds {
inline constexpr int XueJingShengTi = 1024;  // more blood stones when the life ends
inline constexpr int ZhenYuanShengTi = 1025; // more soul when the life ends
inline constexpr int BenYuanShengTi = 1031;  // stronger with every team member
inline constexpr int TianShaZhiTi = 1032;    // stronger while fighting alone
inline constexpr int QiXueShengTi = 1033;    // trades health for shield in dungeons
inline constexpr int BuSiMingWangTi = 1034;  // one revive a battle
inline constexpr int HuangGuShengTi = 1035;  // stronger with every new technique
inline constexpr int WuShiShengTi = 1036;    // partners get more bloodlines and techniques
inline constexpr int ZhenWuXianTi = 1037;    // more move points in dungeons
inline constexpr int JiuTianLeiJieTi = 1038; // one more tribulation level, and an easier strike
inline constexpr int ShiXueMoTi = 1040;      // trades shield for health in dungeons
inline constexpr int ShenWangTi = 1041;      // attack grows with the stones held
} // namespace BloodIds

namespace TreasureIds {
inline constexpr int LongFengHuan = 501; // more stones from every gain
inline constexpr int YinSiJia = 503;     // one revive a battle
} // namespace TreasureIds

namespace BuffIds {
inline constexpr int Frozen = 2; // the one that EffectLYJ gives
} // namespace BuffIds

// Heart methods.
namespace XinFaIds {
inline constexpr int None = 0;
inline constexpr int Initial = 1; // every life starts with it
inline constexpr int Sect = 2;    // taught by a world plot
} // namespace XinFaIds

// World plots.
namespace PlotIds {
inline constexpr int LearnSectXinFa = 10103; // teaches XinFaIds::Sect
} // namespace PlotIds

namespace BuildingIds {
inline constexpr int ZongMen = 1; // where a life starts
} // namespace BuildingIds

namespace SubBuildingIds {
inline constexpr int ShengXianTai = 105; // the ascension platform
inline constexpr int MiJing = 206;       // the secret place
} // namespace SubBuildingIds

namespace DungeonIds {
inline constexpr int TianMoJieSu = 205; // its boss ends the game
} // namespace DungeonIds

// The values of an item row's Type.
namespace ItemKinds {
inline constexpr int Equipment = 1;
inline constexpr int Treasure = 2;
} // namespace ItemKinds

// The values of an item row's BagType.
namespace BagIds {
inline constexpr int Package = 1;   // emptied every year
inline constexpr int Treasures = 2; // emptied when a life starts
inline constexpr int PlotItems = 3; // emptied when a life starts
} // namespace BagIds

// The Flag of the two currencies that outlive a life.
namespace ItemFlag {
inline constexpr std::string_view Soul = "soul";
inline constexpr std::string_view BloodStone = "BloodStone";
} // namespace ItemFlag

} // namespace Qingya::GameLogic
