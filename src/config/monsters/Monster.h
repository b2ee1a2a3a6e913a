#pragma once

#include "config/skills/Effects.h"

namespace Qingya::cfg::Monsters {

inline constexpr std::string_view GroupName = "Monsters";

// An enemy, before difficulty and depth scale it.
struct MonsterCfg final : Row<MonsterCfg> {
    int ID = 0;
    std::string Name;
    std::string Icon;
    std::vector<Role::AttrPair> Attrs; // the first pair of a kind counts
    int XinFa = 0;
    const Skills::XinFaCfg* XinFa_Ref = nullptr;

    QINGYA_ROW(MonsterCfg, ID, Name, Icon, Attrs, XinFa)
    QINGYA_REFERENCES(XinFa)
};

using Monster = MapTable<"Monsters.Monster", &MonsterCfg::ID>;

} // namespace Qingya::cfg::Monsters
