/*
 * Generates dungeon maps from many seeds and checks their layout, their contents and their way
 * into a record and back. The helpers each check one side of a map: passages, elements, or
 * equality with another map. The remaining tests work on a small stored map of two rooms, or on
 * the model that keeps one map per dungeon for the length of a life.
 */
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "game/storage/GlobalStorageSaveData.h"
#include "platform/core/Json.h"
#include "support/platform/TestApplication.h"

#include <map>
#include <set>

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using cfg::Dungeons::DungeonType;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

constexpr int MapsOfEachKind = 1000;

auto OnLines(int first, int last) {
    return AllOf(Ge(first), Le(last));
}

// Follows the links depth first. A node already in seen adds nothing and is not followed again,
// which ends the recursion on circular paths. The count includes the starting node.
std::size_t CountReachable(const Node& from, std::set<int>& seen) {
    if (seen.insert(from.Index).second) {
        for (const auto& [direction, neighbour] : from.LinkNodes()) {
            CountReachable(*neighbour, seen);
        }
    }
    return seen.size();
}

void ExpectSoundPassages(const Dungeon& map) {
    const auto indexOf = [](const Node* node) { return node ? node->Index : 0; };
    std::map<int, int> passagesNorth;
    for (const Node& node : map.Maps) {
        ASSERT_EQ(node.Index, (node.Line - 1) * 4 + node.Column);
        ASSERT_EQ(indexOf(node.GetLinkNode(Direction::East)), node.Column < 4 ? node.Index + 1 : 0);
        ASSERT_EQ(indexOf(node.GetLinkNode(Direction::West)), node.Column > 1 ? node.Index - 1 : 0);
        if (const Node* north = node.GetLinkNode(Direction::North)) {
            ASSERT_EQ(north->Index, node.Index + 4);
            // A passage north must lead back south to the very same node, and a line may have at
            // most 2 of them.
            ASSERT_EQ(north->GetLinkNode(Direction::South), &node);
            ASSERT_LE(++passagesNorth[node.Line], 2);
        }
    }
    std::set<int> seen;
    ASSERT_EQ(CountReachable(map.Maps.front(), seen), 80U);
}

void ExpectItsElements(const Dungeon& map, DungeonType type) {
    std::map<std::string, std::vector<int>> lines;
    for (const Node& node : map.Maps) {
        // Lines are gathered in map order, so a pair such as Le(10), Ge(11) wants the first
        // medicine in the first ten lines and the second beyond them.
        lines[node.NodeElement->ToData().TypeName].push_back(node.Line);
    }
    EXPECT_THAT(lines["ElementInit"], ElementsAre(1));
    EXPECT_THAT(lines["ElementBoss"], ElementsAre(OnLines(18, 19)));
    EXPECT_THAT(lines["ElementRedMedicine"], ElementsAre(Le(10), Ge(11)));
    EXPECT_THAT(lines["ElementBlueMedicine"], ElementsAre(Le(10), Ge(11)));
    EXPECT_THAT(lines["ElementCommonEnemy"], AllOf(SizeIs(15), Each(Le(19))));
    EXPECT_THAT(lines["ElementEliteEnemy"], AllOf(SizeIs(5), Each(Le(19))));
    if (type == DungeonType::LIUDAO) {
        EXPECT_THAT(lines["ElementTeleport"], ElementsAre(OnLines(5, 8), OnLines(12, 15), 20));
        EXPECT_THAT(lines["ElementBox"], ElementsAre(Le(19), Le(19)));
    }
    // The kinds add up to 80 rooms: 1 + 1 + 2 + 2 + 15 + 5 = 26, or 31 with 3 teleports and 2
    // boxes. That leaves 54 or 49 empty ones.
    EXPECT_THAT(lines["ElementEmpty"], SizeIs(type == DungeonType::LIUDAO ? 49 : 54));
}

void ExpectSameMap(const Dungeon& actual, const Dungeon& expected) {
    ASSERT_EQ(actual.ID, expected.ID);
    ASSERT_EQ(actual.Maps.size(), expected.Maps.size());
    for (std::size_t i = 0; i < actual.Maps.size(); ++i) {
        const NodeData a = actual.Maps[i].ToData();
        const NodeData b = expected.Maps[i].ToData();
        ASSERT_TRUE(a.Index == b.Index && a.Line == b.Line && a.Column == b.Column && a._links == b._links &&
                    a.NodeElement.TypeName == b.NodeElement.TypeName);
    }
}

TEST(DungeonMap, EverySeedGivesASoundMapThatComesBackFromItsRecord) {
    TestApplication application;
    // Seeds 0 to 999 give LIUDAO maps, 1000 to 1999 TIANMO ones. An ASSERT in a helper leaves only
    // that helper, so HasFailure is what ends the loop at the first bad seed.
    for (int seed = 0; seed < 2 * MapsOfEachKind && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        // Reseeding makes the map depend on this seed alone, so the number in the trace is enough
        // to repeat a failure.
        static_cast<SeededRandom&>(application.Rolls()) = SeededRandom(seed);
        const DungeonType type = seed < MapsOfEachKind ? DungeonType::LIUDAO : DungeonType::TIANMO;
        const auto map = DungeonSystem::GenerateDungeon(seed, type);
        ExpectItsElements(*map, type);
        ExpectSoundPassages(*map);
        ExpectSameMap(Dungeon(map->ToData()), *map);
    }
}

constexpr auto SavedMap =
    R"({"ID":7,"Maps":[)"
    R"({"_links":{"4":2},"Index":1,"Line":1,"Column":1,"NodeElement":{)"
    R"("Value_int":{"Value_int":9,"HasInt":true},"Value_bool":{"Value_bool":true,"HasBool":true},)"
    R"("TypeName":"ElementBoss"}},)"
    R"({"_links":{"3":1},"Index":2,"Line":1,"Column":2,"NodeElement":{)"
    R"("Value_int":{"Value_int":0,"HasInt":false},"Value_bool":{"Value_bool":false,"HasBool":false},)"
    R"("TypeName":"ElementTeleport"}}]})";

TEST(DungeonMap, KeepsItsStoredForm) {
    const Dungeon map(FromJsonText<DungeonData>(SavedMap));
    EXPECT_TRUE(map.Maps[0].NodeElement->IsFinish());
    EXPECT_FALSE(map.Maps[1].NodeElement->IsFinish());
    EXPECT_EQ(map.Maps[0].GetLinkNode(Direction::East), &map.Maps[1]);
    // The text must match to the character, so renaming or reordering a stored field shows up
    // here.
    EXPECT_EQ(ToJsonText(map.ToData()), SavedMap);
}

TEST(DungeonMap, WhatWasUsedUpStaysSo) {
    for (const char* name : {"ElementCommonEnemy", "ElementEliteEnemy", "ElementBoss", "ElementBox",
                             "ElementRedMedicine", "ElementBlueMedicine"}) {
        for (const bool isUsed : {false, true}) {
            const auto element = DungeonSeriszeHelper::GetNode({.Value_bool = {isUsed}, .TypeName = name});
            EXPECT_EQ(DungeonSeriszeHelper::GetNode(element->ToData())->IsFinish(), isUsed) << name;
        }
    }
}

TEST(DungeonMap, ALifeKeepsTheFirstMapOfEachDungeonAndANewLifeForgetsThem) {
    TestApplication application;
    DungeonsModel dungeons;
    const auto first = DungeonSystem::GenerateDungeon(7, DungeonType::LIUDAO);
    EXPECT_TRUE(dungeons.SetDungeon(first));
    // The stored map also has ID 7, so it is refused and the first one stays.
    EXPECT_FALSE(dungeons.SetDungeon(std::make_shared<Dungeon>(FromJsonText<DungeonData>(SavedMap))));
    EXPECT_EQ(dungeons.GetDungeon(7), first);

    GlobalStorageSaveData record;
    dungeons.LastYear = 12;
    dungeons.MakeData(record);
    DungeonsModel loaded;
    loaded.UseData(record);
    EXPECT_EQ(loaded.LastYear, 12);
    ExpectSameMap(*loaded.GetDungeon(7), *first);

    loaded.CreateNewWorld({});
    EXPECT_EQ(loaded.GetDungeon(7), nullptr);
    EXPECT_EQ(loaded.LastYear, 0);
    // An empty record replaces what the model held, instead of being merged into it.
    dungeons.UseData(GlobalStorageSaveData{});
    EXPECT_EQ(dungeons.GetDungeon(7), nullptr);
}

TEST(DungeonMap, ADamagedRecordIsRefused) {
    auto unknownElement = FromJsonText<DungeonData>(SavedMap);
    // Copied before any damage is done, so that each record has a single flaw. Index 81 names a
    // room that this map of two does not have.
    auto danglingLink = unknownElement;
    unknownElement.Maps[0].NodeElement.TypeName = "ElementDragon";
    danglingLink.Maps[0]._links[1] = 81;
    EXPECT_THROW(Dungeon{unknownElement}, std::out_of_range);
    EXPECT_THROW(Dungeon{danglingLink}, std::out_of_range);
}

} // namespace
} // namespace Qingya::Testing
