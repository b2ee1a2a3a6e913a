/*
 * Buys, refunds and earns upgrades on their screen and checks the soul balance along the way. The
 * fixture swaps in a small price table and a balance of 45 before it opens the screen, so that the
 * sums can be followed by hand. Purchases lower the balance, a reset pays it back, and a watched
 * ad raises it, with the wait between ads measured against the game clock.
 */
#include "views/home/upgrades/HeavenMainView.h"

#include "config/ConfigManager.h"
#include "game/items/ItemHelper.h"
#include "game/upgrades/HeavenMainModel.h"
#include "support/views/MainScreenTest.h"

namespace Qingya::View {
namespace {

class UpgradeScreen : public Testing::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // Effect is the total at that grade, not a step: 0.05 and 0.15 are shown as +5% and +15%.
        // The first type costs 50, more than the balance, so it can be refused.
        ReplaceTable("HeavenElevate", R"([{"Type": "LD", "Grage": 1, "ResComsum": 50, "Effect": 3},
                                          {"Type": "MAXHPP", "Grage": 1, "ResComsum": 10, "Effect": 0.05},
                                          {"Type": "MAXHPP", "Grage": 2, "ResComsum": 20, "Effect": 0.15},
                                          {"Type": "GG", "Grage": 1, "ResComsum": 10, "Effect": 1},
                                          {"Type": "QX", "Grage": 1, "ResComsum": 10, "Effect": 1}])");
        ItemHelper::AddItemByFlag(ItemFlag::Soul, 45);
        Open<HeavenMainView>();
    }
};

TEST_F(UpgradeScreen, SellsGradesUpToTheLastAndRefundsThem) {
    Shot("Upgrades");
    EXPECT_EQ(TextOf("Next/Effect"), "力道+3");
    Tap("提升");
    EXPECT_TRUE(window.Shows("真元数目不足无法提升"));
    EXPECT_EQ(window.Find("Sheet/Owned")->Get<Text>()->GetColor().ToHex(), "#8B4B13");

    const auto gradeOnWheel = window.Find("生命")->Parent()->Get<Text>("TextNum");
    Tap("生命");
    Tap("提升");
    EXPECT_EQ(TextOf("Now/Effect"), "生命+5%");
    EXPECT_EQ(TextOf("Next/Effect"), "生命+15%");
    // 45 - 10 leaves 35, and the next grade costs 20.
    EXPECT_EQ(TextOf("Sheet/Owned") + TextOf("Sheet/Price"), "35/20");

    Tap("提升");
    EXPECT_FALSE(window.Find("Sheet/Next"));
    EXPECT_EQ(gradeOnWheel->GetText(), "2重天");
    Tap("提升");
    EXPECT_TRUE(window.Shows("已提升至满级"));
    EXPECT_EQ(Soul(), 15);

    Tap("重置返还");
    // The reset returns both payments: 15 + 10 + 20 = 45.
    EXPECT_EQ(TextOf("Purse/Owned"), "45");
    EXPECT_EQ(gradeOnWheel->GetText(), "0重天");

    Tap("BtnBack");
    Open<HeavenMainView>();
    EXPECT_EQ(TextOf("Sheet/Title/Text"), "力道");
    EXPECT_EQ(window.Find("CenterPoint")->ChildCount(), 4);
}

TEST_F(UpgradeScreen, SendsTheLightFromTheCentreToTheUpgradeBought) {
    const Vec2 centre = window.Find("Map")->WorldPosition();
    const Vec2 second = window.Find("CenterPoint/1")->WorldPosition() - centre;
    // Four types stand a quarter turn apart, so index 1 lies straight to the left of the centre.
    EXPECT_NEAR(second.x, -380, 1) << "The wheel runs counter-clockwise from the top.";
    EXPECT_NEAR(second.y, 0, 1);

    Tap("CenterPoint/1");
    window.Tap("提升");
    app.Advance(0.3F);
    const auto light = window.Find("Effects")->GetComponentInChildren<SkeletonGraphic>();
    ASSERT_TRUE(light);
    const Vec2 tip = light->Object().ToWorld({0, 100}) - centre;
    EXPECT_NEAR(tip.x, -93, 1);
    EXPECT_NEAR(tip.y, 0, 1);
    app.Advance(1);
    EXPECT_FALSE(light->Object().ActiveSelf());

    // The screen may be destroyed with a light still under way.
    Tap("CenterPoint/2");
    window.Tap("提升");
    ASSERT_EQ(Soul(), 25);
    Tap("BtnBack");
    // The handle outlives its object and tests false once that has been destroyed.
    app.Advance(31);
    EXPECT_FALSE(light);
}

TEST_F(UpgradeScreen, MakesThePlayerWaitBetweenAdsEvenAcrossARestart) {
    Model<HeavenMainModel>().WatchRemainNum = 2;
    Tap("BtnWatchAd");
    const int afterOneAd = 45 + Config().Difficult[1].WatchAdZhenyuan;
    EXPECT_EQ(TextOf("Purse/Owned"), std::to_string(afterOneAd));

    // The clock is moved to three seconds before the wait ends, so less than ten seconds are left
    // to show; the four seconds below run it out.
    app.Clock().Start = app.Clock().Start.AddSeconds(Config().Vertical.HeavenWatchAdTime - 3);
    RestartWithWindow();
    Open<HeavenMainView>();
    EXPECT_THAT(TextOf("LengQue/Text"), testing::StartsWith("00:00:0"));
    Tap("BtnWatchAd");
    EXPECT_TRUE(window.Shows("请等待冷却时间结束后再试"));
    EXPECT_EQ(Soul(), afterOneAd);

    app.Advance(4);
    EXPECT_EQ(TextOf("ShowNum/Remaining"), "1");
    Tap("BtnWatchAd");
    EXPECT_GT(Soul(), afterOneAd);

    RestartWithWindow();
    Open<HeavenMainView>();
    Tap("BtnWatchAd");
    EXPECT_TRUE(window.Shows("观看广告次数已用完"));
}

} // namespace
} // namespace Qingya::View
