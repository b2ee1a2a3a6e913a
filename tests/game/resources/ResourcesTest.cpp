/*
 * Tests the limits of a capped resource and what a new year or a continued life does to energy and
 * stones.
 */
#include "game/resources/ResModel.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

// Half of 101 is held as 50, so adding 10 is heard as 50 and taking 70 as 0. A maximum of 200
// stops INT_MAX at 100 without overflow, and one of 20 ends at 10.
TEST(MaxValueRes, IsHeldBetweenZeroAndItsShareOfTheMaximum) {
    MaxValueRes gauge(7, 101, 0.5F, false);
    std::vector<int> heard;
    gauge.RegistValueChangeAction([&] { heard.push_back(gauge.Value); });

    gauge.AddValue(10);
    gauge.AddValue(-70);
    gauge.AddMaxValue(99);
    gauge.AddValue(INT_MAX);
    gauge.SetMaxValue(20);
    gauge.ResetValue();
    EXPECT_THAT(heard, testing::ElementsAre(50, 0, 100, 10));
}

using YearlyResources = Testing::CharacterTest;

TEST_F(YearlyResources, AYearLevelsEnergyAndPaysStonesByPrestige) {
    StartLife();
    ResModel& res = Model<ResModel>();
    Hero().SetValue(AttrType::WW, 12.7F, AttrSource::Origin);
    res.Energy.AddValue(10);
    EXPECT_EQ(res.Energy.Value, 30);

    NextYear();
    EXPECT_EQ(res.Energy.Value, 20);
    EXPECT_EQ(res.Stone.Value, 50 + 125);

    System<TreasureSystem>().AddTreasure(TreasureIds::LongFengHuan);
    NextYear();
    EXPECT_EQ(res.Stone.Value, 50 + 125 + 150);
}

TEST_F(YearlyResources, AContinuedLifeKeepsItsStonesAndHasFullEnergy) {
    StartLife();
    Model<ResModel>().Energy.AddValue(-17);
    Model<ResModel>().Energy.AddMaxValue(5);
    Model<ResModel>().Stone.AddValue(-8);
    SaveAndContinue();

    ResModel& res = Model<ResModel>();
    res.Energy.AddValue(1);
    // The raised maximum of 25 is filled on continuing, and one more may go above it.
    EXPECT_EQ(res.Energy.Value, 26);
    EXPECT_EQ(res.Stone.Value, 42);
}

} // namespace
} // namespace Qingya::GameLogic
