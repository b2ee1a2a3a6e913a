/*
 * Checks that treasures are owned once per life, keep their sorted order and drop out of random
 * draws once owned. Treasures enter through TreasureSystem, and the effects are read from
 * attributes, items and the model's list. The colour test needs no life, so it stands outside the
 * fixture.
 */
#include "game/items/ItemHelper.h"
#include "game/treasures/TreasuresModel.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;
using TreasureIds::LongFengHuan;
using TreasureIds::YinSiJia;

class TreasureRules : public Testing::CharacterTest {
protected:
    TreasureRules() { StartLife(); }

    static TreasureSystem& Rules() { return System<TreasureSystem>(); }
};

TEST_F(TreasureRules, ATreasureIsGainedOnceALife) {
    Rules().AddTreasure(YinSiJia);
    SaveAndContinue();
    // Ownership has to survive the reload for this second gain to be ignored. Otherwise QX would
    // reach 26 and the item count 2.
    Rules().AddTreasure(YinSiJia);
    EXPECT_TRUE(Rules().HasYinSiJia());
    EXPECT_EQ(Final(AttrType::QX), 10 + 8);
    EXPECT_EQ(ItemHelper::GetItem(YinSiJia)->LeftNum(), 1);

    // A new life in the same run must forget the treasure.
    StartLife();
    EXPECT_FALSE(Rules().HasYinSiJia());
}

TEST_F(TreasureRules, SortingPutsTheBestFirstAndLasts) {
    for (const int id : {StrengthCharm, YinSiJia, LongFengHuan}) {
        Rules().AddTreasure(id);
    }
    EXPECT_THAT(Rules().GetTreasureSkillIds(), ElementsAre(1, 1, 2));
    const auto is = [](int id) { return Property(&Treasure::Id, id); };
    // This getter also reorders the stored list. The skill ids, which follow that list, change
    // from gaining order 1, 1, 2 to 1, 2, 1.
    EXPECT_THAT(Model<TreasuresModel>().GetTreasuresAndSort(),
                ElementsAre(is(YinSiJia), is(LongFengHuan), is(StrengthCharm)));
    EXPECT_THAT(Rules().GetTreasureSkillIds(), ElementsAre(1, 2, 1));
}

TEST_F(TreasureRules, DrawsSkipWhatIsOwned) {
    const std::vector pool{LongFengHuan, LongFengHuan, YinSiJia, StrengthCharm};
    Rules().AddTreasure(YinSiJia);
    // Three are asked for, but only two different treasures are unowned, so the result is shorter
    // and LongFengHuan comes once despite its two entries. Drawing does not grant anything, which
    // is why the loop can still draw both.
    EXPECT_THAT(Rules().GetRandomTreasure(pool, 3), UnorderedElementsAre(LongFengHuan, StrengthCharm));

    // The charm weighs nothing, so it comes only when nothing else is left.
    for (const int next : {LongFengHuan, StrengthCharm}) {
        EXPECT_EQ(Rules().GetRandomWeightTreasure(pool), next);
        Rules().AddTreasure(next);
    }
    EXPECT_THAT(Rules().GetRandomTreasure(pool, 3), IsEmpty());
    // With everything owned, the weighted draw answers -1, where the plain one gives an empty
    // list.
    EXPECT_EQ(Rules().GetRandomWeightTreasure(pool), -1);
}

TEST(QualityColours, WhiteIsReadableOnBothPanels) {
    // Only the green channel is compared, as a measure of brightness: light for one panel, dark
    // for the white one.
    EXPECT_GT(TreasureSystem::GetColor(cfg::Items::EQuality::WHITE).g, 0.8F);
    EXPECT_LT(TreasureSystem::GetWihtePanelColor(cfg::Items::EQuality::WHITE).g, 0.4F);
}

} // namespace
} // namespace Qingya::GameLogic
