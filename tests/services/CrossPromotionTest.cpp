/*
 * Checks the list of promoted games and its single entries in a test window. PromotedGames
 * supplies the list through IGamePush, while an entry used on its own reaches GameJumps through
 * the architecture of the screen it is given. Both record the jumps they are asked to make. Icons
 * come from the scripted cloud, so the number of its requests shows whether an icon was fetched
 * again or reused.
 */
#include "framework/architecture/Architecture.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Files.h"
#include "services/crosspromo/GamePushView.h"
#include "services/crosspromo/PushGameItem.h"
#include "support/platform/TestWindow.h"
#include "support/services/ScriptedCloud.h"

namespace Qingya::Testing {
namespace {

using namespace Services;
using testing::ElementsAre;
using testing::SizeIs;

struct PromotedGames final : IGamePush {
    Task<> PullData() override {
        // Counting starts at the present size, so a second pull adds nothing until ClearRes has
        // emptied the list.
        for (int i = std::ssize(Games); i < 30; ++i) {
            Games.push_back(std::make_shared<GamePushData>(
                GamePushData{.appid = std::to_string(i), .resUrl = "https://icons.test/icon"}));
        }
        co_return;
    }
    std::vector<std::shared_ptr<GamePushData>> GetData() const override { return Games; }
    void ClearRes() override { Games.clear(); }
    void NavigateToMiniProgram(const NavigationData& target) override { Visited.push_back(target.appid); }

    std::vector<std::shared_ptr<GamePushData>> Games;
    std::vector<std::string> Visited;
};

struct GameJumps final : IPushGame {
    bool IsHaveData() const override { return true; }
    Task<> PullData() override { co_return; }
    std::vector<std::shared_ptr<HTOriginData>> GetDataList() const override { return {}; }
    void ClearRes() override {}
    void NavigateToMiniProgram(const ToMiniProgramData& target) override {
        // Id and path are joined without a separator, so "game" and "/start" are recorded as
        // "game/start".
        Visited.push_back(target.Appid + target.Path);
    }

    std::vector<std::string> Visited;
};

struct PromotionArchitecture final : Velk::Architecture<PromotionArchitecture> {
    void Init() override { RegisterUtility<IPushGame>(std::make_shared<GameJumps>()); }
};

// Carries what an entry needs from its screen: the architecture to find IPushGame in and a click
// handler, which counts here.
struct PromotionScreen {
    static Velk::IArchitecture& GetArchitecture() { return PromotionArchitecture::Interface(); }
    void OnItemClick() { ++Clicks; }
    int Clicks = 0;
};

class CrossPromotion : public testing::Test {
protected:
    CrossPromotion() {
        // A screenshot of a small window serves as the icon, which saves keeping an image file
        // with the tests. The window gets its normal size back before a view opens.
        window.Resize({20, 40});
        window.SaveScreenshot(iconFile);
        window.Resize({540, 1080});
        cloud->Respond("icon", WebResponse::Reply(200, ReadFile(iconFile)));
        IGamePush::Current() = provider;
    }

    // Three frames are run after opening so that the list is laid out before a test measures it.
    Handle<AutoScrollRect> OpenList() {
        app.Await(Velk::UI().OpenView<GamePushView>());
        app.Step(3);
        return window.Find("Games")->Get<AutoScrollRect>();
    }

    TestApplication app;
    TestWindow window{app};
    std::filesystem::path iconFile = app.DataFolder() / "icon.png";
    std::shared_ptr<ScriptedCloud> cloud = ScriptedCloud::Install();
    std::shared_ptr<PromotedGames> provider = std::make_shared<PromotedGames>();
};

// The list moves by 0.05 a second. After three seconds at the top, ten more bring it to 0.5 at 13
// seconds, and it arrives at the bottom at 23. It rests there for one second, so at 28 seconds it
// has climbed for four and stands at 0.2.
TEST_F(CrossPromotion, TheListRestsDriftsDownAndComesBackUnlessHeld) {
    const auto list = OpenList();
    const auto positionAfter = [&](float seconds) {
        app.Advance(seconds);
        return list->VerticalNormalizedPosition();
    };
    EXPECT_EQ(positionAfter(0.9F), 1);
    EXPECT_NEAR(positionAfter(12.1F), 0.5, 0.01)
        << "three seconds at the top: the first two steps stay within its margin";
    EXPECT_NEAR(positionAfter(10.8F), 0, 0.002);
    EXPECT_NEAR(positionAfter(4.2F), 0.2, 0.01);

    window.Press({540, 1080});
    window.MoveTo({540, 1000});
    window.MoveTo({540, 900});
    const float held = positionAfter(0.5F);
    EXPECT_EQ(positionAfter(3), held);
    window.Release();
    // One second of rest follows the release, then two of movement in the same direction as
    // before, which makes 0.1.
    EXPECT_NEAR(positionAfter(3), held + 0.1, 0.01);
}

TEST_F(CrossPromotion, EachFrameThatStartsAtAnEndRestsAgain) {
    const auto list = OpenList();
    list->OnLeave();
    std::vector<int> moves;
    float position = list->VerticalNormalizedPosition();
    for (int frame = 1; frame <= 197; ++frame) {
        // 1/64 has an exact binary form, so 64 frames add up to one second without rounding and
        // the frame numbers below are certain.
        App().Step(1.0F / 64);
        if (const float now = list->VerticalNormalizedPosition(); now != position) {
            moves.push_back(frame);
            position = now;
        }
    }
    // A step at this rate is 1/1280 of the list, so two steps from the top are still within its margin.
    EXPECT_THAT(moves, ElementsAre(65, 130, 195, 196, 197));
}

TEST_F(CrossPromotion, TheScreenListsEachGameOnceAndJumpsToTheOneTapped) {
    OpenList();
    // The list is closed and opened again at once. The second pull must not double the 30 entries,
    // and the icons must not be requested twice.
    window.Tap("BtnClose");
    const auto entries = OpenList()->Object().Find("Content")->Children();
    ASSERT_THAT(entries, SizeIs(30));
    window.Shot("GamePushView");
    EXPECT_THAT(cloud->Requests, SizeIs(30)) << "the icons are kept";
    EXPECT_TRUE(entries[4]->Get<Image>("Icon")->GetSprite());
    window.Tap(entries[4]);
    EXPECT_THAT(provider->Visited, ElementsAre("4"));

    window.Tap("BtnClose");
    // The games are released some time after closing rather than at once, which is why the quick
    // reopening above could still use them.
    app.Advance(31);
    EXPECT_TRUE(provider->Games.empty());
}

TEST_F(CrossPromotion, AnEntryFetchesOnlyWebIconsAndPlaysWithoutOne) {
    const auto item =
        window.ShowSource(R"(View { Picture { objectName: "Icon" } Button { objectName: "BtnPlay" } })")
            ->AddComponent<PushGameItem>();
    PromotionScreen screen;
    // The address names a real image on disk, so a missing icon shows that the scheme was refused
    // and not that the file was absent.
    const auto game = std::make_shared<HTOriginData>(
        HTOriginData{.appid = "game", .resUrl = "file://" + iconFile.string(), .page = "/start"});
    item->SetInfo(game, screen);
    window.Tap("BtnPlay");
    EXPECT_EQ(screen.Clicks, 1);
    EXPECT_THAT(static_cast<GameJumps*>(screen.GetArchitecture().GetUtility<IPushGame>())->Visited,
                ElementsAre("game/start"));
    EXPECT_FALSE(game->spIcon);

    game->resUrl = "https://icons.test/icon";
    // The first call starts the download and the two frames let it arrive. The second call finds
    // the icon kept in the game's data and sends no further request.
    item->SetInfo(game, screen);
    app.Step(2);
    item->SetInfo(game, screen);
    ASSERT_TRUE(game->spIcon);
    EXPECT_EQ(item->imgIcon->GetSprite(), game->spIcon);
    EXPECT_THAT(cloud->Requests, SizeIs(1));
}

} // namespace
} // namespace Qingya::Testing
