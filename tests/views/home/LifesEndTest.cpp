/*
 * Follows a life from its death or its completed ending to the start screen and checks what is
 * paid on the way. Die opens the afterlife screen in a given year, while ReadEnding taps through
 * the closing story to the finish screen. Both screens pay soul and blood stones once, on leaving,
 * and an ad can triple the soul. The derived fixture adds two achievements to the same base, for
 * the unlock pop-up and the book. Expected sums are worked out before the tap that pays, since the
 * balance changes with it.
 */
#include "config/ConfigManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/GameIds.h"
#include "game/achievements/AchieveModel.h"
#include "game/afterlife/FinishSystem.h"
#include "game/afterlife/HeavenSystem.h"
#include "game/helpers/StaticHelper.h"
#include "game/plots/Commands.h"
#include "game/plots/EndPlotSystem.h"
#include "game/plots/Events.h"
#include "game/storage/GameStorageSystem.h"
#include "services/ads/IAd.h"
#include "support/services/ScriptedKits.h"
#include "support/views/MainScreenTest.h"
#include "views/home/achievements/AchieveMainView.h"
#include "views/home/achievements/AchieveUnlockView.h"
#include "views/home/afterlife/HeavenView.h"
#include "views/home/ending/FinishView.h"
#include "views/home/start/StartView.h"

namespace Qingya::View {
namespace {

// The achievement table is kept until SetUp, which puts it in place after the base fixture and
// before a life begins, so that unlock pop-ups do not cover the screens under test.
class LifesEnd : public Testing::MainScreenTest {
protected:
    // The achievements in play: none, unless a fixture brings its own.
    explicit LifesEnd(std::string achievements = "[]") : _achievements(std::move(achievements)) {}

    void SetUp() override {
        MainScreenTest::SetUp();
        ReplaceTable("Achievements", _achievements);
    }

    // Opens the afterlife directly, without playing up to a death. The year matters to the
    // rewards: year 1 shows no soul item, years 3 and 4 do.
    void Die(int year) {
        RoamYear(year);
        Open<HeavenView>(HeavenViewParam{});
    }

    // Completes the life and answers the pages that were read on the way to the finish screen.
    std::vector<std::string> ReadEnding() {
        Game().SendEvent<ShowEndPlotEvent>();
        Settle();
        std::vector<std::string> pages;
        // The limit of 30 ends the loop if the finish screen fails to come up. Each text is read
        // before its tap, so the pages are in reading order.
        while (!IsOpen<FinishView>() && pages.size() < 30) {
            pages.push_back(TextOf("TextContent"));
            Shot("Ending");
            Tap("轻触继续");
        }
        return pages;
    }

private:
    std::string _achievements;
};

TEST_F(LifesEnd, DeathDeletesTheSaveAtOnceAndPaysOnce) {
    Die(4);
    Shot("Heaven");
    EXPECT_EQ(ReadSave("GlobalStorageSaveData"), "");
    const int soul = System<HeavenSystem>().CalZhenYuanNum();
    const int stones = BloodStones() + System<HeavenSystem>().CalBloodStoneNum();
    ASSERT_GT(soul, 0);
    EXPECT_EQ(TextOf("ZhenYuanItem/TextNum"), std::to_string(soul));
    EXPECT_THROW(window.Tap("下一年"), std::runtime_error);

    // The position is kept because the second tap has to land there even if the first has taken
    // the button away. No time passes between them, as in a hasty double tap.
    const Vec2 confirm = window.Find("BtnConfirm")->WorldPosition();
    window.TapAt(confirm);
    window.TapAt(confirm);
    Settle();
    EXPECT_EQ(Soul(), soul);
    EXPECT_EQ(BloodStones(), stones);
    EXPECT_FALSE(IsOpen<MainView>());
    EXPECT_TRUE(IsOpen<StartView>());
}

TEST_F(LifesEnd, AReusedAfterlifeShowsTheNewLifesRewardsAndAnAdTriplesThem) {
    Die(1);
    EXPECT_FALSE(window.Find("ZhenYuanItem"));
    Tap("入轮回");
    EXPECT_TRUE(window.Shows("开始游戏"));
    // Clears the start screen, so that the next death finds the afterlife view closed and ready to
    // be reused.
    UI().CloseAllView();

    Die(3);
    const int shown = std::stoi(TextOf("ZhenYuanItem/TextNum"));
    const int before = Soul();
    Tap("三倍真元");
    // Three times in total, not three on top of the plain reward: 10 shown means 30 gained.
    EXPECT_EQ(Soul(), before + 3 * shown);
    EXPECT_EQ(UI().SortedViews().size(), 1U);
    EXPECT_TRUE(IsOpen<StartView>());
}

TEST_F(LifesEnd, TheEndingRecordsItsFirstAndLastPageAndEveryWayOutPaysOnce) {
    for (const char* wayOut : {"领取", "BtnClose"}) {
        SCOPED_TRACE(wayOut);
        UI().CloseAllView();
        RoamYear(2);
        Model<AchieveModel>().plots.clear();
        const auto pages = ReadEnding();
        const auto& first = Config().PlotEnd.DataList().front();
        const auto& closing = *System<EndPlotSystem>().GetEndPlot();
        // More than two pages are needed to tell a record of the first and last from a record of
        // all.
        ASSERT_GT(pages.size(), 2U);
        EXPECT_EQ(pages.front(), first.Content) << "Each ending starts from its first page.";
        EXPECT_THAT(Model<AchieveModel>().plots, testing::ElementsAre(first.ID, closing.ID));
        EXPECT_TRUE(window.Shows("恭喜通关"));
        EXPECT_EQ(TextOf("TextContent"), closing.Content);
        EXPECT_THAT(Velk::AudioManager::Instance()->CurrentBGMClip()->Name(), testing::HasSubstr("BGM_bei"));
        Shot("Finish");

        const int soul = Soul() + System<FinishSystem>().GetZhengYuan();
        const int stones = BloodStones() + System<FinishSystem>().GetBloodStone();
        Tap(wayOut);
        EXPECT_EQ(Soul(), soul);
        EXPECT_EQ(BloodStones(), stones);
        EXPECT_FALSE(IsOpen<MainView>());
        EXPECT_EQ(UI().GetTopView()->Name(), "StartView");
        EXPECT_THROW(window.Tap("轻触继续"), std::runtime_error);
    }
}

// A new player has one difficulty, and the rules say which win opens the choice of more.
TEST_F(LifesEnd, OnlyAWonGameOpensTheChoiceOfDifficultyAsTheRulesSay) {
    const int lastSeal = Config().Dungeon[GameLogic::DungeonIds::TianMoJieSu].OpenYear;
    EXPECT_THAT(Config().Vertical.GonglueRule,
                testing::HasSubstr(fmt::format("第{}年击败天魔印中的首领，便是通关", lastSeal)));
    Send<StartPlotCommand>(true);
    Die(4);
    Tap("入轮回");
    Tap("开始游戏");
    EXPECT_EQ(UI().GetTopView()->Name(), "CreateRoleView") << "A life that was lost opens nothing.";

    UI().CloseAllView();
    RoamYear(2);
    System<GameLogic::GameStorageSystem>().DeleteData(); // as the fall of the last seal does
    ReadEnding();
    Tap("领取");
    Tap("开始游戏");
    EXPECT_EQ(UI().GetTopView()->Name(), "SelectDifficultView");
}

TEST_F(LifesEnd, OnlyAnAdThatRanItsLengthTriplesTheCompletion) {
    RoamYear(2);
    ReadEnding();
    const int soul = System<FinishSystem>().GetZhengYuan();
    // With the flag off, the tap waits for the video's events, which the test sends through the
    // scripted kit.
    StaticHelper::Instance().BFreeAD = false;
    const auto kits = Testing::ScriptedKits::Install();
    Game().GetUtility<Services::IAd>()->InitSDK();
    const auto watchFor = [&](float seconds) {
        window.Tap("三倍真元");
        // The reward event is sent after short and long videos alike, so the time watched is the
        // only difference between the two calls.
        app.Advance(seconds);
        kits->Video(Services::VideoEvent::RewardEarned);
        kits->Video(Services::VideoEvent::Closed);
        Settle();
    };

    watchFor(9);
    EXPECT_TRUE(IsOpen<FinishView>());
    EXPECT_EQ(Soul(), 0);
    watchFor(11);
    EXPECT_FALSE(IsOpen<FinishView>());
    // Rounding down before or after tripling can differ by up to 2: 10.9 gives 3 * 10 = 30 or 32.
    EXPECT_NEAR(Soul(), 3 * soul, 2);
}

TEST_F(LifesEnd, AnAdThatEndsAfterTheRewardsWereTakenPaysNothing) {
    Die(3);
    const int soul = System<HeavenSystem>().CalZhenYuanNum();
    StaticHelper::Instance().BFreeAD = false;
    const auto kits = Testing::ScriptedKits::Install();
    Game().GetUtility<Services::IAd>()->InitSDK();

    window.Tap("三倍真元");
    app.Advance(11); // The busy overlay has given up by now.
    // The rewards are taken here while the video is still open, so its later events must add
    // nothing.
    Tap("入轮回");
    kits->Video(Services::VideoEvent::RewardEarned);
    kits->Video(Services::VideoEvent::Closed);
    Settle();
    EXPECT_EQ(Soul(), soul);
    EXPECT_TRUE(IsOpen<StartView>());
}

class AchievementScreens : public LifesEnd {
protected:
    // The conditions name different plots, so a test can unlock one without the other. The first
    // pays goods and the second a portrait, which makes the two cells look different.
    AchievementScreens()
        : LifesEnd(R"([
            {"ID": 1, "Group": 1, "AchievementName": "初见", "DescAchievent": "入门", "DescReward": "血精石",
             "AchieveConType": [{"$type": "ConTypeTriggerPlot", "PlotId": [10103]}],
             "RewardToDaoJu": [{"Id": 1002, "Num": 20}, {"Id": 1001, "Num": 7}]},
            {"ID": 2, "Group": 2, "AchievementName": "故人", "RewardHeadPortrait": "Head_2",
             "AchieveConType": [{"$type": "ConTypeTriggerPlot", "PlotId": [10601]}]}])") {}

    void SetUp() override {
        LifesEnd::SetUp();
        // One level that needs two achievements: 1/2 leaves it still ahead, 2/2 is the top.
        ReplaceTable("AchieveLevel", R"([{"ID": 1, "NeedNum": 2, "Desc": "好运"}])");
    }
};

TEST_F(AchievementScreens, ThePopUpPaysOnceThoughTwoScreensAskForIt) {
    Open<StartView>()->Close(); // It still listens while it waits to be reused.
    RoamYear(1);
    Model<AchieveModel>().plots = {10103};
    const int stones = BloodStones();
    Open<HeavenView>(HeavenViewParam{});

    ASSERT_EQ(UI().GetTopView()->Name(), "AchieveUnlockView");
    Shot("AchievementUnlocked");
    EXPECT_EQ(TextOf("Cell/label"), "条件:入门\n奖励:血精石");
    EXPECT_EQ(TextOf("goods/label"), "20");
    EXPECT_TRUE(window.Find("miaobian"));
    EXPECT_FALSE(window.Shows("故人"));
    EXPECT_THROW(window.Tap("入轮回"), std::runtime_error);
    Tap("收下");
    EXPECT_FALSE(IsOpen<AchieveUnlockView>());
    // One payment of 20 although two screens listen; a double one would make it 40.
    EXPECT_EQ(BloodStones(), stones + 20);
}

TEST_F(AchievementScreens, TheBookShowsProgressAndKeepsItsTab) {
    Model<AchieveModel>().AddUnLockAchieveByList({1});
    Open<AchieveMainView>();
    Shot("Achievements");
    EXPECT_EQ(TextOf("ProgressText"), "1/2");
    EXPECT_FLOAT_EQ(window.Find("Progress")->Width(), 457);
    EXPECT_EQ(TextOf("CurLevelText"), "当前等级\n该等级无任何加成");
    EXPECT_EQ(TextOf("PreLevelText"), "下一级\n<color=#24945A>好运</color>");

    Tap("尘缘");
    EXPECT_FALSE(window.Shows("初见"));
    EXPECT_TRUE(window.Find("Mask") && window.Find("headPortrait"));
    EXPECT_FALSE(window.Find("goods") || window.Find("goImage"));

    Tap("BtnBack");
    Model<AchieveModel>().AddUnLockAchieveByList({2});
    Open<AchieveMainView>();
    // The second tab is still chosen without a tap, as the first tab's entry is absent.
    EXPECT_FALSE(window.Shows("初见"));
    EXPECT_TRUE(window.Find("headPortraitBg/goImage"));
    EXPECT_FALSE(window.Find("Mask") || window.Find("miaobian"));
    EXPECT_EQ(TextOf("PreLevelText"), "下一级\n已满级");
}

} // namespace
} // namespace Qingya::View
