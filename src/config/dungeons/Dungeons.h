#pragma once

#include "config/items/Items.h"
#include "config/monsters/Monster.h"

namespace Qingya::cfg::Dungeons {

inline constexpr std::string_view GroupName = "Dungeons";

// A six-realm dungeon, open from OpenYear on, or a demon dungeon, open in that year alone.
struct DungeonCfg final : Row<DungeonCfg> {
    int ID = 0;
    std::string Name;
    std::string Desc;
    Dungeons::DungeonType DungeonType{};
    int OpenYear = 0;
    int EneryCost = 0; // to enter or to sweep
    int EnemyXp = 0;
    int EliteXp = 0;
    int BossXp = 0;
    std::vector<Items::EquipDropPair> EquipDrop;
    std::vector<int> TreasureDrop;
    std::vector<const Items::TreasureCfg*> TreasureDrop_Ref;
    int BossId = 0;
    const Monsters::MonsterCfg* BossId_Ref = nullptr;
    std::vector<int> BossTreasure;
    std::vector<const Items::TreasureCfg*> BossTreasure_Ref;

    QINGYA_ROW(DungeonCfg, ID, Name, Desc, DungeonType, OpenYear, EneryCost, EnemyXp, EliteXp, BossXp,
               EquipDrop, TreasureDrop, BossId, BossTreasure)
    QINGYA_REFERENCES(TreasureDrop, BossId, BossTreasure)
};

using Dungeon = MapTable<"Dungeons.Dungeon", &DungeonCfg::ID>;

// The three groups that may be met on one line of a dungeon. In a group, 0 is an empty position.
struct DungeonMonsterCfg final : Row<DungeonMonsterCfg> {
    int DungeonId = 0;
    const DungeonCfg* DungeonId_Ref = nullptr;
    int Line = 0;
    std::vector<int> Monsters1;
    std::vector<const Monsters::MonsterCfg*> Monsters1_Ref;
    std::vector<int> Monsters2;
    std::vector<const Monsters::MonsterCfg*> Monsters2_Ref;
    std::vector<int> Monsters3;
    std::vector<const Monsters::MonsterCfg*> Monsters3_Ref;
    float AttrGrow = 0; // enemies are 1 + AttrGrow times as strong, elites twice that

    QINGYA_ROW(DungeonMonsterCfg, DungeonId, Line, Monsters1, Monsters2, Monsters3, AttrGrow)
    QINGYA_REFERENCES(DungeonId, Monsters1, Monsters2, Monsters3)
};

using DungeonMonster =
    UnionTable<"Dungeons.DungeonMonster", &DungeonMonsterCfg::DungeonId, &DungeonMonsterCfg::Line>;

} // namespace Qingya::cfg::Dungeons
