#pragma once

#include "config/TableShapes.h"

namespace Qingya::cfg::Difficults {

inline constexpr std::string_view GroupName = "Difficults";

// A level of difficulty.
struct DifficultCfg final : Row<DifficultCfg> {
    int Level = 0;
    std::string Name;
    int Zhenyuan = 0;        // percent added to the soul that a life earns
    int EnemyAttr = 0;       // percent added to the enemies' attack, shield and health
    int WatchAdZhenyuan = 0; // soul for one ad on the upgrade screen

    QINGYA_ROW(DifficultCfg, Level, Name, Zhenyuan, EnemyAttr, WatchAdZhenyuan)
};

using Difficult = MapTable<"Difficults.Difficult", &DifficultCfg::Level>;

} // namespace Qingya::cfg::Difficults
