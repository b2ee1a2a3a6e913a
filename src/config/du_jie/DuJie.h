#pragma once

#include "config/Enums.h"
#include "config/TableShapes.h"

namespace Qingya::cfg::TJ {

inline constexpr std::string_view GroupName = "TJ";

// A whole amount of one attribute.
struct AddAttr final : Row<AddAttr> {
    Role::AttrType Type{};
    int Value = 0;

    AddAttr(Role::AttrType type, int value) : Type(type), Value(value) {}
    QINGYA_ROW(AddAttr, Type, Value)
};

} // namespace Qingya::cfg::TJ

namespace Qingya::cfg::DuJie {

inline constexpr std::string_view GroupName = "DuJie";

// A realm, and the tribulation that leads to it.
struct LevelCfg final : Row<LevelCfg> {
    int ID = 0;
    int Level = 0;
    std::string Name;
    int NeedAttr = 0; // the sum of LD, GG and QX
    int CostEnergy = 0;
    int TianJieNum = 0; // strikes
    std::vector<TJ::AddAttr> BasicRewards;
    std::vector<TJ::AddAttr> PerfectRewards;
    int AddEnergyUpLimit = 0;
    std::vector<TJ::AddAttr> FailSubAttr;
    std::string LevelIcon; // in "PortraitIcon"

    QINGYA_ROW(LevelCfg, ID, Level, Name, NeedAttr, CostEnergy, TianJieNum, BasicRewards, PerfectRewards,
               AddEnergyUpLimit, FailSubAttr, LevelIcon)
};

using Level = MapTable<"DuJie.Level", &LevelCfg::ID>;

// The areas of one strike on a track of 0 to 100. Strikes count from 1.
struct TianJieCfg final : Row<TianJieCfg> {
    int TianJieNum = 0;
    int NormalAreaWidth = 0;
    int PerfectAreaWidth = 0;

    QINGYA_ROW(TianJieCfg, TianJieNum, NormalAreaWidth, PerfectAreaWidth)
};

using TianJie = MapTable<"DuJie.TianJie", &TianJieCfg::TianJieNum>;

} // namespace Qingya::cfg::DuJie
