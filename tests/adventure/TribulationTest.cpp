/*
 * Plays tribulation attempts through commands, with queued rolls laying the blue and gold areas so
 * that a cursor position has a known result. For a strike the areas are laid, the cursor is
 * stopped, and the result is passed on, which leads to the next strike, to success or to failure.
 * A failed attempt is then either closed with the exit command or carried on by a revive.
 */
#include "AdventureTest.h"
#include "adventure/tribulation/Commands.h"
#include "adventure/tribulation/DuJieModel.h"
#include "game/helpers/RedDotHelper.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using cfg::ThunderAreaType;
using enum cfg::ThunderAreaType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// Level 2 needs the 220 that the main character starts with, 5 energy and 3 strikes. Blue areas are 30 wide
// and gold ones 10.
class Tribulation : public AdventureTest {
public:
    DuJieSystem& Trial() { return System<DuJieSystem>(); }
    DuJieModel& State() { return Model<DuJieModel>(); }
    float Strength() { return Hero().GetFinalRoleAttrValue(AttrType::LD); }

    // Lays blue on [0, 30] and gold on [45, 55], and stops the cursor where it gives that result.
    void StopOn(ThunderAreaType result) {
        // The first roll places blue and the second gold on a track of 100. An area's middle is
        // half its width plus the roll times the room left: for gold 5 + 0.5 * 90 = 50, for blue
        // 15 + 0 * 70 = 15.
        app.Rolls().Queue({0, 0.5});
        Send<ContinueDuJieCommand>(800.0F);
        const auto& strikes = Heard<StartDuJieEffectEvent>();
        Send<StartDuJieCommand>(result == Gold ? 50.0F : result == Blue ? 10.0F : 90.0F, 2.0F);
        ASSERT_EQ(strikes.back().type, result);
    }

    void Attempt(std::initializer_list<ThunderAreaType> strikes) {
        Send<EnterDuJieViewCommand>();
        for (const ThunderAreaType result : strikes) {
            StopOn(result);
            Send<EnterNextDuJieCommand>(result);
        }
    }

    void Fail() {
        // A failed ASSERT leaves only this helper, not the test that called it. On the second call
        // it also checks that the new year has lifted the block.
        ASSERT_TRUE(Trial().IsMeetDuJieCondition());
        Attempt({None});
        Send<ExitFailDuJieCommand>();
    }
};

TEST_F(Tribulation, PassingRaisesTheLevelAndPaysForEveryStrike) {
    const auto& successes = Heard<SuccDuJieEvent>();
    const auto& continuations = Heard<ContinueDuJieEvent>();
    Attempt({Gold, Blue, Gold});
    EXPECT_THAT(continuations, SizeIs(2));
    EXPECT_THAT(successes, SizeIs(1));
    EXPECT_THAT(Trial().GetAttrRewads(), ElementsAre(Pair(AttrType::LD, 50), Pair(AttrType::QX, 2)));
    EXPECT_EQ(Strength(), 150);
    EXPECT_EQ(Energy().Value, 15);
    EXPECT_EQ(Energy().MaxValue, 23);

    NextYear();
    Continue();
    EXPECT_EQ(State().Level(), 2);
    StartLife();
    EXPECT_EQ(State().Level(), 1);
}

TEST_F(Tribulation, AnyOverlapHitsAndGoldComesFirst) {
    Send<EnterDuJieViewCommand>();
    app.Rolls().Queue({0.5, 0.5}); // Blue is [35, 65] and gold [45, 55].
    Send<ContinueDuJieCommand>(800.0F);
    // A stop reaches half its width to both sides, and touching an edge is enough: 44 with width 2
    // reaches 45 and is gold, while 43.5 reaches 44.5 and is blue.
    const struct {
        float Centre;
        float Width;
        ThunderAreaType Result;
    } stops[] = {{50, 1, Gold}, {50, 40, Gold}, {44, 2, Gold}, {56, 2, Gold},   {43.5F, 2, Blue},
                 {34, 2, Blue}, {66, 2, Blue},  {33, 2, None}, {66.5F, 2, None}};
    for (const auto& stop : stops) {
        EXPECT_EQ(Trial().StartDuJie(stop.Centre, stop.Width), stop.Result) << stop.Centre;
    }
    // Nine stops less the two that miss. The hit is counted when the cursor stops, before any
    // result is passed on.
    EXPECT_EQ(Trial().ThunderNum, 7);
}

TEST_F(Tribulation, FailuresAddUpAndEachBlocksOnlyItsOwnYear) {
    // The starting sum is just the 220 needed and a failure lowers strength, so without these 100
    // the second attempt would be barred by the loss.
    Hero().AddValue(AttrType::GG, 100, AttrSource::Plot);
    Fail();
    EXPECT_FALSE(Trial().IsMeetDuJieCondition());
    NextYear();
    Fail();
    EXPECT_EQ(Strength(), 80);
    EXPECT_EQ(State().Level(), 1);
}

TEST_F(Tribulation, AFailureDoesNotFollowIntoTheNextLife) {
    Fail();
    StartLife();
    EXPECT_TRUE(Trial().IsMeetDuJieCondition());
}

TEST_F(Tribulation, AReviveCountsAsGoldAndCanCompleteTheAttempt) {
    const auto& failures = Heard<FailDuJieEvent>();
    const auto& successes = Heard<SuccDuJieEvent>();
    Attempt({None});
    Send<ResurrectionCommand>();
    StopOn(Blue);
    StopOn(None);
    Send<EnterNextDuJieCommand>(None);
    EXPECT_THAT(failures, SizeIs(2));
    EXPECT_THAT(successes, IsEmpty());
    // After a revive and a blue hit this revive is the third strike, so the attempt is complete.
    // Strength shows no loss, as neither failure was closed with the exit command.
    Send<ResurrectionCommand>();
    EXPECT_THAT(successes, SizeIs(1));
    EXPECT_EQ(Strength(), 150);
}

TEST_F(Tribulation, TheBloodlineAndTheAdWidenGoldWhichStaysOnTheTrack) {
    StartLife({BloodIds::JiuTianLeiJieTi});
    Send<EnterDuJieViewCommand>();
    app.Rolls().Queue({0, 0});
    Trial().DoubleGoldArea(800);
    // The bloodline makes gold 15 wide and the ad doubles it. Roll 0 puts it at the left end, so
    // its middle is 15.
    EXPECT_EQ(State().GoldArea().width, 30);
    EXPECT_EQ(State().GoldArea().MiddlePos, 15);

    Send<EnterDuJieViewCommand>();
    app.Rolls().Queue({0, 0.999'999'999});
    Send<ContinueDuJieCommand>(800.0F);
    // Entering again drops the doubling. A roll just below 1 gives 7.5 + 85 = 92.5, and gold ends
    // at 100.
    EXPECT_EQ(State().GoldArea().width, 15);
    EXPECT_FLOAT_EQ(State().GoldArea().MiddlePos, 92.5F);
}

TEST_F(Tribulation, AnAdThatEndsAfterTheLastStrikePlacesNothing) {
    Attempt({Gold, Gold});
    StopOn(Gold);
    Trial().DoubleGoldArea(800);
    Send<EnterNextDuJieCommand>(Gold);
    Trial().DoubleGoldArea(800); // The next level has more strikes, and the table has no row for them.
    EXPECT_EQ(State().GoldArea().width, 10);
}

TEST_F(Tribulation, TheBloodlineLiftsTheCapByOne) {
    for (const auto& [bloods, cap] : {std::pair{std::vector<int>{}, 6}, {{BloodIds::JiuTianLeiJieTi}, 7}}) {
        StartLife(bloods);
        Send<EnterDuJieViewCommand>();
        for (int level = 1; level < cap; ++level) {
            EXPECT_FALSE(Trial().IsReachUpLimit());
            State().UpLevel();
        }
        // With a cap of 6, the loop's five calls go from level 1 to 6, and this sixth one changes
        // nothing.
        State().UpLevel();
        EXPECT_EQ(State().Level(), cap);
        EXPECT_TRUE(Trial().IsReachUpLimit());
        EXPECT_FALSE(Trial().IsMeetDuJieCondition());
    }
}

TEST_F(Tribulation, TheRedDotWaitsForYearFourAndFollowsEnergyAndAttributes) {
    const auto isLit = [] { return IsRedDotLit(RedDotHelper::ShengXianTaiPath); };
    NextYear();
    NextYear();
    EXPECT_FALSE(isLit());
    NextYear();
    EXPECT_TRUE(isLit());
    EXPECT_FALSE(Trial().AttrIsEnought()); // An equal sum lights the dot but is not more than enough.

    Continue();
    // Energy is 20 here, so this leaves exactly the 5 needed and the next point taken puts the dot
    // out.
    Energy().AddValue(-15);
    EXPECT_TRUE(isLit());
    Energy().AddValue(-1);
    EXPECT_FALSE(isLit());
    // With the energy back at 5, the lost point of strength alone, 219 of 220, must put the dot
    // out.
    Energy().AddValue(1);
    Hero().AddValue(AttrType::LD, -1, AttrSource::Origin);
    EXPECT_FALSE(isLit());
}

} // namespace
} // namespace Qingya::Testing
