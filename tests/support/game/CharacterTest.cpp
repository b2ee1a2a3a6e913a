/*
 * Sets up the rows that tests about the main character, partners, skills and equipment play on,
 * and starts the game over them. The constants hold JSON rows by table, and CharacterTables
 * gathers them with generated partner and equipment rows. The constructor hands the result to
 * SmallTables, which swaps in whole tables by name and keeps its own for the rest, such as Level,
 * Building and Difficult. The tables point at one another by ID or key, so a changed ID has to be
 * followed through them.
 */
#include "support/game/CharacterTest.h"

namespace Qingya::Testing {
namespace {

// BitKey ties a value to its percentage partner, which has a row of its own: LD to LDP (14), ATTK
// to ATTKP (20). The six kinds in the EquipAttr rows below also need their keys here.
constexpr auto CharacterAttrRows = R"([
    {"ID": 1, "Key": "LD", "BitKey": "LDP", "BitType": 1}, {"ID": 2, "Key": "GG"}, {"ID": 3, "Key": "QX"},
    {"ID": 4, "Key": "WX"}, {"ID": 5, "Key": "ML"}, {"ID": 6, "Key": "WW"},
    {"ID": 7, "Key": "ATTK", "BitKey": "ATTKP", "BitType": 1, "ShowType": 1},
    {"ID": 8, "Key": "SHIELD"}, {"ID": 9, "Key": "MAXHP"}, {"ID": 10, "Key": "CRITICALP"},
    {"ID": 11, "Key": "CRITICALV"}, {"ID": 12, "Key": "SPEED"}, {"ID": 14, "Key": "LDP"},
    {"ID": 20, "Key": "ATTKP"}, {"ID": 21, "Key": "SHIELDP"}, {"ID": 22, "Key": "MAXHPP"},
    {"ID": 23, "Key": "SPEEDP"}, {"ID": 28, "Key": "TL"}])";

// This takes the place of the small Vertical row as a whole, so a field left out here, such as
// MainroleCritRating, does not fall back to the small table's value. The rates 0.25 and 0.0625 are
// powers of two, which floats hold exactly.
constexpr auto CharacterConstants = R"([{
    "MainroleInitAttrs": [{"Type": "LD", "Value": 10}, {"Type": "GG", "Value": 10}, {"Type": "QX", "Value": 10}],
    "InitStone": 50, "YearAddStone": 100, "InitMaxEnergy": 20, "PartnerCritRating": 0.25,
    "ZhuJieMeiLiZengJiaBaoJiGaiLV": 0.0625, "ZhuJieMeiLiZengJiaHuoBanChuXianGaiLv": 0.0625}])";

// The first row is 1004, so the rows are not in ID order. Rows 1001, 1002, 1004, 1005 and 1006
// carry a Weight of 1; the others give none. The UnlockDifficult values 1, 2 and 3 sit on 1003,
// 1006 and 1005.
constexpr auto CharacterBloodRows = R"([
    {"ID": 1004, "Type": "COMMON", "Quality": "B", "Weight": 1, "BloodBassType": "Other"},
    {"ID": 1001, "Type": "ROLE", "Quality": "B", "Weight": 1, "BloodBassType": "Direc", "BloodAttr": {"LD": 5}},
    {"ID": 1002, "Type": "COMMON", "Quality": "A", "Weight": 1, "BloodBassType": "WhenAdd",
     "BloodWhenAddAttr": {"LD": 3}},
    {"ID": 1003, "Type": "COMMON", "Quality": "B", "BloodBassType": "Direc", "BloodAttr": {"TL": 3.5},
     "UnlockDifficult": 1},
    {"ID": 1005, "Type": "COMMON", "Quality": "SS", "Weight": 1, "UnlockDifficult": 3},
    {"ID": 1006, "Type": "COMMON", "Quality": "A", "Weight": 1, "UnlockDifficult": 2},
    {"ID": 1031, "Type": "ROLE", "Quality": "SS", "BloodBassType": "Other", "BloodAttr": {"LD": 10}},
    {"ID": 1032, "Type": "ROLE", "Quality": "SS", "BloodBassType": "Other", "BloodAttr": {"GG": 10}},
    {"ID": 1035, "Type": "ROLE", "Quality": "SS", "BloodBassType": "Other", "BloodAttr": {"WX": 7}},
    {"ID": 1036, "Type": "ROLE", "Quality": "SS", "BloodBassType": "Other", "BloodAttr": {"WW": 9}},
    {"ID": 1041, "Type": "ROLE", "Quality": "SS", "BloodBassType": "Other"}])";

// Entry n of AddAttrs belongs to star n. Skill 2 lists LD 5, then LD 12 with GG 4, then LD 20
// without GG, so a mix-up of stars shows in the numbers. Skill 3 stops after one entry.
constexpr auto CharacterSkillRows = R"([
    {"ID": 1, "SkillClass": "TONGYONG", "ActiveType": "COMBAT"},
    {"ID": 2, "SkillClass": "TONGYONG", "ActiveType": "LEARNSKILL", "AddAttrs": [
        {"Attrs": [{"Type": "LD", "Value": 5}]},
        {"Attrs": [{"Type": "LD", "Value": 12}, {"Type": "GG", "Value": 4}]},
        {"Attrs": [{"Type": "LD", "Value": 20}]}]},
    {"ID": 3, "SkillClass": "TONGYONG", "ActiveType": "LEARNSKILL",
     "AddAttrs": [{"Attrs": [{"Type": "QX", "Value": 1}]}]},
    {"ID": 4, "SkillClass": "JINYU"}, {"ID": 5, "SkillClass": "JINYU"},
    {"ID": 6, "SkillClass": "JINYU"}, {"ID": 7, "SkillClass": "JINYU"},
    {"ID": 8, "SkillClass": "TONGYONG", "SkillType": "XINFA"}])";

// The classes split the skills above: 1, 2, 3 and 8 go with the first row, 4 to 7 with the second.
// The partners below all have XinfaId 2.
constexpr auto CharacterXinFaRows = R"([
    {"ID": 1, "Speed": 1, "SkillClass": "TONGYONG", "CanLeanSkillClass": ["TONGYONG"]},
    {"ID": 2, "Speed": 1.5, "SkillClass": "JINYU", "CanLeanSkillClass": ["JINYU"]}])";

// Items 21 to 24 are named by the Equip rows and 501, 503 and 510 by the Treasure rows. The two
// flagged rows are what GameTest::Soul and GameTest::BloodStones look up.
constexpr auto CharacterItemRows = R"([
    {"ID": 1, "Flag": "soul"}, {"ID": 2, "Flag": "BloodStone"},
    {"ID": 10, "BagType": 1, "MaxNum": 99}, {"ID": 11, "BagType": 3},
    {"ID": 21, "Type": 1, "Quality": "GREEN"}, {"ID": 22, "Type": 1, "Quality": "GREEN"},
    {"ID": 23, "Type": 1, "Quality": "GREEN"}, {"ID": 24, "Type": 1, "Quality": "RED"},
    {"ID": 501, "Type": 2, "BagType": 2, "Quality": "BLUE"},
    {"ID": 503, "Type": 2, "BagType": 2, "Quality": "RED"},
    {"ID": 510, "Type": 2, "BagType": 2, "Quality": "BLUE"}])";

// Treasure 510 has no Weight, unlike the other two. Its SpecialAttr pairs a threshold, 100 LD,
// with the bonus it brings, 0.5 LDP.
constexpr auto CharacterTreasureRows = R"([
    {"ID": 501, "ItemID": 501, "Weight": 5},
    {"ID": 503, "ItemID": 503, "Weight": 5, "AddAttr": [{"Type": "QX", "Value": 8}], "Skills": [1, 2]},
    {"ID": 510, "ItemID": 510, "Skills": [1],
     "SpecialAttr": [{"Type": "LD", "Value": 100}, {"Type": "LDP", "Value": 0.5}]}])";

constexpr auto CharacterEquipRows = R"([
    {"ID": 1, "Slot": "HAND", "ItemID": 21}, {"ID": 2, "Slot": "BODY", "ItemID": 22},
    {"ID": 3, "Slot": "SHOE", "ItemID": 23}, {"ID": 4, "Slot": "RING", "ItemID": 24}])";

// The list may name a table more than once: Partner comes in seven sources and EquipAttr in
// twelve, one row each. SmallTables drops its own table of that name and keeps all of these.
std::vector<TableSource> CharacterTables() {
    std::vector<TableSource> tables{
        {"Attr", CharacterAttrRows},
        {"Vertical", CharacterConstants},
        {"MainRoleUpXp", R"([{"ID": 1}, {"ID": 2, "Xp": 100}, {"ID": 3, "Xp": 200}, {"ID": 4, "Xp": 300}])"},
        {"Blood", CharacterBloodRows},
        {"Skill", CharacterSkillRows},
        {"XinFa", CharacterXinFaRows},
        {"Item", CharacterItemRows},
        {"Treasure", CharacterTreasureRows},
        {"Equip", CharacterEquipRows},
        {"EquipQuality", R"([{"Quality": "GREEN", "Rate0": 1}, {"Quality": "RED", "Rate2": 1, "Rate4": 1}])"},
        {"Partner",
         R"([{"ID": 1, "Name": "甲", "XinfaId": 2, "BuildingId": 1, "ShowYear": 1, "ShowRating": 0.5,
            "BaseAttrs": [{"Type": "LD", "Value": 20}], "GrowAttrs": [{"Type": "LD", "Value": 2}],
            "PredicateFavorability": [10, 1, 30], "FavorabilityAddYear": [3, 0, 1]}])"},
    };
    // Partners 2 to 7 get buildings 1 to 6, so partner 2 shares building 1 with partner 1. They
    // also differ from partner 1 in ShowYear, 2 against 1. Doubled braces in the pattern come out
    // of fmt as single ones.
    for (int id = 2; id <= 7; ++id) {
        tables.push_back(
            {"Partner", fmt::format(R"([{{"ID": {}, "XinfaId": 2, "BuildingId": {}, "ShowYear": 2,
            "ShowRating": 1, "GrowAttrs": [{{"Type": "LD", "Value": 2}}],
            "PredicateFavorability": [10], "FavorabilityAddYear": [0]}}])",
                                    id, id - 1)});
    }
    // The count runs on across both qualities, so the IDs stay unique: GREEN takes 1 to 6 and RED
    // 7 to 12, with ATTKP at 1 and 7.
    int id = 0;
    for (const char* quality : {"GREEN", "RED"}) {
        for (const char* kind : {"ATTKP", "SHIELDP", "MAXHPP", "CRITICALP", "CRITICALV", "SPEEDP"}) {
            tables.push_back({"EquipAttr", fmt::format(R"([{{"Id": {}, "Type": "{}", "Quality": "{}",
                "MainValue": 0.25, "SecondaryMinValue": 0.1, "SecondaryMaxValue": 0.13}}])",
                                                       ++id, kind, quality)});
        }
    }
    return tables;
}

} // namespace

// Starting in the constructor means that the game already runs when a derived fixture's own
// constructor or SetUp begins.
CharacterTest::CharacterTest() {
    Start(SmallTables(CharacterTables()));
}

} // namespace Qingya::Testing
