/*
 * Checks the item store: counts and their limits, use, listeners, loading, and how long each bag
 * lasts. Calls go through ItemHelper, and the results are read both from memory and from the saved
 * text, so a change has to be saved as soon as it is made. Currencies such as the soul item follow
 * other rules than items in a bag: they stay at zero and outlive a life.
 */
#include "game/items/ItemHelper.h"
#include "platform/core/Json.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;

constexpr int SoulId = 1;
constexpr int Herb = 10;   // in the package's bag, at most 99
constexpr int Letter = 11; // in the plot items' bag

class ItemStoreRules : public Testing::CharacterTest {
protected:
    Json Counts() const { return ParseJson(ReadSave("ItemSaveData"))["Data"]; }
};

TEST_F(ItemStoreRules, CountsStayBetweenZeroAndTheCapForNewAndOldItemsAlike) {
    // The limits apply after each step, not to the total: -4 starts at 0 and then gives 1, and 500
    // is cut to 99 before the 1 is taken. Adding INT_MAX to 1 must give 99, not overflow.
    for (const auto& [first, second, expected] :
         {std::tuple{3, -5, 0}, {98, 10, 99}, {-4, 1, 1}, {500, -1, 98}, {1, INT_MAX, 99}}) {
        ItemHelper::ClearBag(BagIds::Package);
        ItemHelper::AddItem(Herb, first);
        EXPECT_EQ(ItemHelper::AddItem(Herb, second)->LeftNum(), expected) << first << " then " << second;
        EXPECT_EQ(Counts()["10"], expected);
    }
    EXPECT_EQ(ItemHelper::AddItem(404, 1), nullptr);
    EXPECT_EQ(ItemHelper::AddItemByFlag("gold", 1), nullptr);
    EXPECT_FALSE(Counts().contains("404"));
}

TEST_F(ItemStoreRules, OnlyABagItemLeavesWithItsLastUnit) {
    ItemHelper::AddItems({{.ID = Herb, .Num = 2}, {.ID = SoulId, .Num = 2}});
    // Using zero units, or more than there are, fails and takes nothing; the two units are still
    // there below.
    EXPECT_FALSE(ItemHelper::UseItem(Herb, 0));
    EXPECT_FALSE(ItemHelper::UseItem(Herb, 3));
    EXPECT_TRUE(ItemHelper::IsEnough(ItemFlag::Soul, 2));

    EXPECT_TRUE(ItemHelper::UseItem(Herb, 2));
    EXPECT_TRUE(ItemHelper::UseItem(SoulId, 2));
    EXPECT_EQ(ItemHelper::GetItem(Herb), nullptr);
    EXPECT_THAT(ItemHelper::GetItemListByType(-1, BagIds::Package), IsEmpty());
    // Using up an item deletes its saved entry, whereas taking it to zero with AddItem, as in the
    // test above, stores a 0.
    EXPECT_FALSE(Counts().contains("10"));
    EXPECT_EQ(Counts()["1"], 0);
    EXPECT_FALSE(ItemHelper::IsEnough(ItemFlag::Soul, 1));
}

TEST_F(ItemStoreRules, ACurrencyTellsItsListenersOfRealChangesOnly) {
    std::vector<int> heard;
    const Action<int> listener = [&](int count) { heard.push_back(count); };
    ItemHelper::RegisterOnValueChanged(ItemFlag::Soul, listener);
    // Listeners get the new count, not the change. 5 is heard as 5, 0 is silent, -9 stops at 0 and
    // is heard as 0, and -1 changes nothing.
    for (const int change : {5, 0, -9, -1}) {
        ItemHelper::AddItemByFlag(ItemFlag::Soul, change);
    }
    ItemHelper::UnRegisterOnValueChanged(ItemFlag::Soul, listener);
    ItemHelper::AddItemByFlag(ItemFlag::Soul, 7);
    EXPECT_THAT(heard, ElementsAre(5, 0));
}

TEST_F(ItemStoreRules, LoadingKeepsUncappedCountsAndUnknownIdsAndAddsMissingCurrencies) {
    WriteSave("ItemSaveData", R"({"Data": {"404": 3, "10": 150, "2": 8}})");
    Restart();
    EXPECT_EQ(ItemHelper::GetItem(Herb)->LeftNum(), 150);
    EXPECT_EQ(ItemHelper::GetItemByFlag(ItemFlag::BloodStone)->LeftNum(), 8);
    // Loading must not cut 150 to the cap of 99 or drop the unknown 404. The missing currency is
    // added at 0, after the existing keys, whose order is kept.
    EXPECT_EQ(ReadSave("ItemSaveData"), R"({"Data":{"404":3,"10":150,"2":8,"1":0}})");
}

TEST_F(ItemStoreRules, BagsLastAYearOrALifeAndCurrenciesForEver) {
    StartLife();
    for (const int id : {SoulId, Herb, Letter}) {
        ItemHelper::AddItem(id, 4);
    }
    System<TreasureSystem>().AddTreasure(TreasureIds::YinSiJia);
    EXPECT_THAT(ItemHelper::GetItemListByType(ItemKinds::Treasure, BagIds::Treasures), SizeIs(1));
    EXPECT_THAT(ItemHelper::GetItemListByType(ItemKinds::Equipment, BagIds::Treasures), IsEmpty());

    NextYear();
    // The year empties the package's bag but not the plot items' bag, which lasts until the next
    // life.
    EXPECT_EQ(ItemHelper::GetItem(Herb), nullptr);
    EXPECT_TRUE(ItemHelper::IsEnough(Letter, 4));

    StartLife();
    // The restart shows that the clearing was saved and not just done in memory.
    Restart();
    EXPECT_EQ(ItemHelper::GetItem(Letter), nullptr);
    EXPECT_EQ(ItemHelper::GetItem(TreasureIds::YinSiJia), nullptr);
    EXPECT_TRUE(ItemHelper::IsEnough(SoulId, 4));
}

} // namespace
} // namespace Qingya::GameLogic
