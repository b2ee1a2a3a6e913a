/*
 * Works out what a life pays in soul and blood stones when it ends by death or by finishing, and
 * when an ad multiplies the soul. The amounts can be read from the systems beforehand, while
 * commands pay them out; a restart then shows that the payment was saved.
 */
#include "game/GameIds.h"
#include "game/afterlife/Commands.h"
#include "game/helpers/StaticHelper.h"
#include "game/upgrades/HeavenMainModel.h"
#include "services/ads/IAd.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::HasSubstr;

// The first difficulty adds half to the soul. One year is worth 7 soul and 3 blood stones.
using LifeRewards = GameTest;

TEST_F(LifeRewards, DeathPaysTheYearsCompletedAndFinishingPaysTheLastToo) {
    Start();
    const auto& death = System<HeavenSystem>();
    const auto& finish = System<FinishSystem>();

    StartLife({BloodIds::ZhenYuanShengTi, BloodIds::XueJingShengTi});
    EXPECT_EQ(death.CalZhenYuanNum(), 0);
    // 7 soul raised by half is 10.5, doubled for this life to 21. The fraction is cut after that,
    // as the plain life further down gets 10.
    EXPECT_EQ(finish.GetZhengYuan(), 21);
    EXPECT_EQ(finish.GetBloodStone(), 6);
    Send<FinishWatchAdCommand>();
    EXPECT_EQ(finish.GetZhengYuan(), 63);
    NextYear();
    // Death pays less for one year than finishing did: 10.5 times 1.5 is 15.75, cut to 15, and 3
    // times 1.5 is 4.5, cut to 4.
    EXPECT_EQ(death.CalZhenYuanNum(), 15);
    EXPECT_EQ(death.CalBloodStoneNum(), 4);

    StartLife();
    const auto& exits = Heard<ExitMainViewEvent>();
    Send<FinishConfirmCommand>();
    EXPECT_EQ(exits.size(), 1U);
    NextYear();
    Send<ConfirmCommand>();
    System<HeavenSystem>().CalLunHuiNum();

    Restart();
    EXPECT_EQ(Soul(), 10 + 10) << "the last life's ad counts no longer";
    EXPECT_EQ(BloodStones(), 200 + 3 + 3);
    EXPECT_EQ(Model<HeavenMainModel>().RecordLunHuiNUm, 1);
}

// Keeps the reward callback instead of showing anything, so the test decides when the ad ends and
// whether it succeeded.
struct HandClosedAd final : Services::IAd {
    void InitSDK() override {}
    void ClearAdCache() override {}
    void ShowVideoAd(Action<bool> onReward, std::string, std::string, Action<>, Action<>) override {
        Close = std::move(onReward);
    }
    std::vector<std::string> GetPlacementIds() const override { return {}; }

    Action<bool> Close;
};

TEST_F(LifeRewards, AnAdTriplesTheSoulOnlyIfItSucceedsAndTakesOverTenSeconds) {
    Start();
    StartLife();
    NextYear();
    const auto ad = std::make_shared<HandClosedAd>();
    Game().RegisterUtility<Services::IAd>(ad);
    const auto& exits = Heard<ExitHeavenViewEvent>();

    // Exactly ten seconds is not enough. The soul is cut to 10 before it is tripled, which gives
    // 30 and not 31.
    const std::tuple<double, bool, int> cases[] = {{30, false, 0}, {10, true, 0}, {10.5, true, 30}};
    for (const auto& [seconds, succeeds, soul] : cases) {
        Send<WatchAdCommand>();
        // The rules ask for the busy overlay by name, and no screens are registered here.
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("BlockView")));
        app.Clock().Start = app.Clock().Start.AddSeconds(seconds);
        ad->Close(succeeds);
        EXPECT_EQ(Soul(), soul) << seconds;
    }
    EXPECT_EQ(BloodStones(), 203);
    EXPECT_EQ(exits.size(), 1U);

    // With this flag set the reward is paid without Close being called, so 30 more makes 60.
    StaticHelper::Instance().BFreeAD = true;
    Send<WatchAdCommand>();
    EXPECT_EQ(Soul(), 60);
}

} // namespace
} // namespace Qingya::Testing
