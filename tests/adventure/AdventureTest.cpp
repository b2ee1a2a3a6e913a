/*
 * Builds the small world in which the adventure tests play. The table rows are JSON literals, a
 * helper appends the dungeons, and the constructor hands everything to Start before a life begins.
 * Googletest makes a new fixture object for each test, so this setup runs again every time. The
 * tests state their expected years, prices and ids as plain numbers taken from these rows, so a
 * changed row usually means changed expectations.
 */
#include "AdventureTest.h"

#include "framework/reddot/RedDotMananger.h"

namespace Qingya::Testing {
namespace {

// The rows refer to each other by id, so they have to change together: each Equip row names an
// Item row, monsters name a XinFa, and the sect lists its sub-buildings, which point back to it
// through Partent. A building's years come from ShowYear and KeepYear together: the market has
// ShowYear 3 and 4 and KeepYear 2, so it opens in year 3, starts its two years again in year 4,
// and is last seen in year 5. The sect lists 105 before 101 on purpose of order: BuildingsTest
// expects them in that sequence.
std::vector<TableSource> AdventureTables() {
    return SmallTables({
        {"Attr", R"([
            {"ID": 1, "Key": "LD"}, {"ID": 2, "Key": "GG"}, {"ID": 3, "Key": "QX"}, {"ID": 7, "Key": "ATTK"},
            {"ID": 8, "Key": "SHIELD"}, {"ID": 9, "Key": "MAXHP"}, {"ID": 12, "Key": "SPEED"},
            {"ID": 13, "Key": "SHIELDRECOVER"}, {"ID": 20, "Key": "ATTKP"}, {"ID": 26, "Key": "DAMAGEREDUCE"}])"},
        {"Vertical", R"([{
            "MainroleInitAttrs": [{"Type": "LD", "Value": 100}, {"Type": "GG", "Value": 20},
                                  {"Type": "QX", "Value": 100}],
            "InitMaxEnergy": 20, "DungeonInitMovepoint": 3, "DungeonLifeMoveNum": 2, "SaoDangEquipNum": 4}])"},
        {"Difficult", R"([{"Level": 1, "EnemyAttr": 50}])"},
        {"AchieveLevel", R"([{"ID": 0, "Effect": 100}, {"ID": 1, "NeedNum": 1, "Effect": 100}])"},
        {"Partner", R"([{"ID": 1, "XinfaId": 1, "BaseAttrs": [{"Type": "QX", "Value": 10}]}])"},

        // Fighters.
        {"XinFa",
         R"([{"ID": 1, "Speed": 1, "DefaultSkill": 10}, {"ID": 9, "Speed": 1.5, "DefaultSkill": 10}])"},
        {"Skill", R"([
            {"ID": 10, "SkillType": "XINFA", "ActiveType": "COMBAT",
             "EffectParam": [{"$type": "EffectPT", "DamagePercent": 1}]},
            {"ID": 11, "SkillType": "MAIN", "ActiveType": "COMBAT", "EffectParam": [{"$type": "EffectPT"}]},
            {"ID": 12, "SkillType": "ACTIVE", "ActiveType": "COMBAT",
             "EffectParam": [{"$type": "EffectHX"}, {"$type": "EffectHX"}]},
            {"ID": 13, "ActiveType": "LEARNSKILL"},
            {"ID": 14, "SkillType": "PASSIVE", "ActiveType": "COMBAT", "EffectParam": [{"$type": "Effect6"}]},
            {"ID": 15, "SkillType": "PASSIVE", "ActiveType": "COMBAT", "EffectParam": [{"$type": "Effect6"}]}])"},
        {"Blood",
         R"([{"ID": 1034, "Type": "ROLE", "Quality": "S", "BloodBassType": "Other", "Skills": [15]}])"},
        {"Monster", R"([
            {"ID": 1, "XinFa": 9, "Attrs": [{"Type": "ATTK", "Value": 10}, {"Type": "MAXHP", "Value": 100},
                                            {"Type": "MAXHP", "Value": 999}]},
            {"ID": 2, "XinFa": 9, "Attrs": [{"Type": "ATTK", "Value": 20}, {"Type": "MAXHP", "Value": 200}]},
            {"ID": 3, "XinFa": 9, "Attrs": [{"Type": "ATTK", "Value": 9999}, {"Type": "MAXHP", "Value": 9999}]}])"},

        // Loot.
        {"Item", R"([{"ID": 1, "Flag": "soul"}, {"ID": 2, "Flag": "BloodStone"},
                     {"ID": 21, "Type": 1, "Quality": "GREEN"}, {"ID": 22, "Type": 1, "Quality": "RED"}])"},
        {"Equip", R"([{"ID": 1, "Slot": "HAND", "ItemID": 21}, {"ID": 2, "Slot": "HAND", "ItemID": 22}])"},
        {"EquipAttr", R"([{"Id": 1, "Type": "ATTKP", "Quality": "GREEN"},
                          {"Id": 2, "Type": "ATTKP", "Quality": "RED"}])"},
        {"EquipQuality", R"([{"Quality": "GREEN", "Rate0": 1}, {"Quality": "RED", "Rate0": 1}])"},
        {"Treasure", R"([{"ID": 503, "Skills": [14]}, {"ID": 511}, {"ID": 512}, {"ID": 513}])"},

        // The map.
        {"Building", R"([
            {"ID": 1, "Name": "宗门", "BuildingType": "PLOT", "ShowYear": [1], "KeepYear": 99,
             "SubBuildingId": [105, 101]},
            {"ID": 2, "Name": "坊市", "BuildingType": "PLOT", "ShowYear": [3, 4], "KeepYear": 2, "CostEnergy": 5},
            {"ID": 3, "Name": "天魔印", "BuildingType": "TIANMO", "ShowYear": [2], "KeepYear": 2}])"},
        {"SubBuilding", R"([{"ID": 101, "Partent": 1, "Name": "藏经阁", "ShowYear": [2], "KeepYear": 99},
                            {"ID": 105, "Partent": 1, "Name": "升仙台", "ShowYear": [1], "KeepYear": 99},
                            {"ID": 206, "Partent": 2, "Name": "秘境", "ShowYear": [1, 2, 4]}])"},
        {"PlotSubBuilding",
         R"([{"ID": 1, "SubBuildingId": 101, "PlotType": "Start", "Years": [2, 3, 5], "YearTimes": 1}])"},
        {"ScreatPlaceTreasurePool",
         R"([{"OpenTimes": 2, "TreasureDrop": [512]}, {"OpenTimes": 3, "TreasureDrop": [513]}])"},
        {"ScreatPlaceStoneConsume", R"([{"Num": 2, "Step": 1, "Comsume": 10, "MaxConsume": 50},
                                        {"Num": 2, "Step": 2, "Comsume": 20}])"},

        // Tribulations.
        {"Level", R"([
            {"ID": 1},
            {"ID": 2, "NeedAttr": 220, "CostEnergy": 5, "TianJieNum": 3, "AddEnergyUpLimit": 3,
             "BasicRewards": [{"Type": "LD", "Value": 10}],
             "PerfectRewards": [{"Type": "QX", "Value": 1}, {"Type": "LD", "Value": 20}],
             "FailSubAttr": [{"Type": "LD", "Value": 10}]},
            {"ID": 3, "NeedAttr": 1000, "TianJieNum": 4}])"},
        {"TianJie", R"([{"TianJieNum": 1, "NormalAreaWidth": 30, "PerfectAreaWidth": 10},
                        {"TianJieNum": 2, "NormalAreaWidth": 30, "PerfectAreaWidth": 10},
                        {"TianJieNum": 3, "NormalAreaWidth": 30, "PerfectAreaWidth": 10}])"},
    });
}

// A dungeon in which the same monster stands in the third slot on every line.
void AddDungeon(std::vector<TableSource>& tables, int id, std::string_view type, int monsterId) {
    // Doubled braces come out as single ones, because fmt reads a single brace as a placeholder.
    // Only the id and the type vary: every dungeon has the same cost, drops and BossId 2,
    // whichever monster fills its lines. Each call adds a source of its own, so several sources
    // name the Dungeon table.
    tables.push_back({"Dungeon", fmt::format(R"([{{
        "ID": {}, "DungeonType": "{}", "EneryCost": 5, "EnemyXp": 1, "EliteXp": 2, "BossXp": 3, "BossId": 2,
        "EquipDrop": [{{"Quality": "GREEN", "Value": 1}}], "TreasureDrop": [511], "BossTreasure": [512, 513]
    }}])",
                                             id, type)});
    for (int line = 1; line < 20; ++line) {
        tables.push_back({"DungeonMonster", fmt::format(R"([{{
            "DungeonId": {0}, "Line": {1}, "AttrGrow": 0.5,
            "Monsters1": [0, 0, {2}], "Monsters2": [0, 0, {2}], "Monsters3": [0, 0, {2}]
        }}])",
                                                        id, line, monsterId)});
    }
}

} // namespace

AdventureTest::AdventureTest() {
    // Row 1 of the Monster table has 10 ATTK and 100 MAXHP, while row 3 has 9999 of both, so the
    // choice of dungeon settles how hard its ordinary lines are.
    constexpr int WeakMonster = 1;
    constexpr int DeadlyMonster = 3;
    auto sources = AdventureTables();
    // Both dungeon types get a weak and a deadly dungeon, so a test picks the kind of fight by id
    // alone: 101, 201 and 205 are weak, 102 and 202 deadly.
    AddDungeon(sources, 101, "LIUDAO", WeakMonster);
    AddDungeon(sources, 102, "LIUDAO", DeadlyMonster);
    AddDungeon(sources, 201, "TIANMO", WeakMonster);
    AddDungeon(sources, 202, "TIANMO", DeadlyMonster);
    AddDungeon(sources, 205, "TIANMO", WeakMonster);
    // The list is moved away here, so every dungeon must have been added before this call. The
    // life comes last because it is played on these tables.
    Start(std::move(sources));
    StartLife();
}

// The value is a number and not a flag; anything above zero counts as lit. It is read from the
// manager's single shared instance.
bool AdventureTest::IsRedDotLit(const std::string& path) {
    return Velk::RedDotMananger::Instance()->GetValue(path) > 0;
}

} // namespace Qingya::Testing
