#pragma once

#include "config/Enums.h"
#include "config/TableShapes.h"

namespace Qingya::cfg::HeavenElevates {

inline constexpr std::string_view GroupName = "HeavenElevates";

// One grade of a permanent upgrade.
struct HeavenElevateCfg final : Row<HeavenElevateCfg> {
    Role::AttrType Type{};
    int Grage = 0;     // the grade, from 1
    int ResComsum = 0; // its price in soul
    float Effect = 0;  // the total at this grade

    QINGYA_ROW(HeavenElevateCfg, Type, Grage, ResComsum, Effect)
};

using HeavenElevate =
    UnionTable<"HeavenElevates.HeavenElevate", &HeavenElevateCfg::Type, &HeavenElevateCfg::Grage>;

} // namespace Qingya::cfg::HeavenElevates
