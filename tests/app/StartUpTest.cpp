#include "app/Game.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/helpers/SDKHelper.h"
#include "game/helpers/StaticHelper.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/scene/Scenes.h"
#include "services/local/LocalBackend.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Testing {
namespace {

class StartUp : public testing::Test {
protected:
    bool ComesToShow(std::string_view words) {
        return app.StepUntil([&] { return window.Shows(words); }, 5);
    }

    void LaunchForTheFirstTime() {
        StartGame();
        for (const char* button : {"同意", "游客登录"}) {
            ASSERT_TRUE(ComesToShow(button));
            window.Tap(button);
        }
    }

    TestApplication app;
    TestWindow window{app};
};

TEST_F(StartUp, ReachesTheStartScreenWithTwoTapsAndThenWithNone) {
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    // The first screen's music starts although it is asked for before the sound has ever played.
    const Velk::AudioManager& audio = *Velk::AudioManager::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return audio.IsMusicPlaying(); }, 2));
    EXPECT_THAT(audio.CurrentBGMClip()->Name(), testing::HasSubstr("BGM_denglu"));

    app.Restart();
    window.Open();
    StartGame();
    ASSERT_TRUE(app.StepUntil(
        [&] {
            EXPECT_FALSE(window.Texts().empty()) << "the window is never blank on the way";
            return window.Shows("开始游戏") && !Global<Scenes>().IsLoaded("Loader");
        },
        5));
    const auto& shared = GameLogic::StaticHelper::Instance();
    EXPECT_EQ(shared.uid, "10001");
    EXPECT_TRUE(shared.BFreeAD);
    EXPECT_TRUE(shared.BredeemCode);
}

TEST_F(StartUp, APlayerWhoIsNotAdFreeIsPaidForSittingThroughTheCard) {
    Services::LocalBackendSetting::Instance().userId = 7;
    LaunchForTheFirstTime();
    ASSERT_TRUE(ComesToShow("开始游戏"));
    int paid = 0;
    GameLogic::SDKHelper::OfferRewardAd([&] { ++paid; });
    app.Advance(2);
    window.Tap("Card/BtnClose");
    EXPECT_EQ(paid, 0);

    GameLogic::SDKHelper::OfferRewardAd([&] { ++paid; });
    app.Advance(12);
    EXPECT_EQ(paid, 1);
    window.Tap("开始游戏");
}

TEST_F(StartUp, DamagedTablesAreLoggedAndOpenNoScreen) {
    Assets().AddText("AllConfigData", "damaged");
    LaunchForTheFirstTime();
    EXPECT_FALSE(ComesToShow("开始游戏"));
    EXPECT_THAT(app.TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace Qingya::Testing
