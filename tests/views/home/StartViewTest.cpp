/*
 * Plays the start screen, the difficulty choice and the opening story by tapping the window, then
 * checks which view is on top, which texts show and what the models and the save hold. StartScreen
 * uses the shared main-screen fixture as it is, while OpeningScreen first swaps in a short story
 * table. Tests about what outlives a session change the clock or the user first, then call
 * RestartWithWindow and then open StartView. That order matters, because the new session has to
 * start under the changed conditions.
 */
#include "views/home/start/StartView.h"

#include "game/difficulty/DifficultModel.h"
#include "game/plots/Commands.h"
#include "game/plots/StartPlotModel.h"
#include "support/platform/FileSizeLimit.h"
#include "support/views/MainScreenTest.h"
#include "views/home/creation/CreateRoleView.h"
#include "views/home/difficulty/SelectDifficultView.h"
#include "views/home/notice/AgeFitterView.h"
#include "views/home/notice/NoticeView.h"
#include "views/home/opening/StartPlotView.h"

namespace Qingya::View {
namespace {

using StartScreen = Testing::MainScreenTest;

TEST_F(StartScreen, TellsTheOpeningStoryOnlyOnce) {
    Open<StartView>();
    Shot("Start");
    EXPECT_FALSE(IsOpen<NoticeView>()) << "The first day has no news.";
    EXPECT_FALSE(window.Find("BtnMoreGame"));

    Tap("开始游戏");
    ASSERT_TRUE(IsOpen<StartPlotView>());
    app.Advance(4);
    Shot("Opening");
    Tap("跳过");
    EXPECT_FALSE(IsOpen<StartPlotView>());
    // Skipping counts as having heard the story, so the second start goes straight to the creation
    // of the role.
    Tap("BtnBack");
    Tap("开始游戏");
    EXPECT_EQ(UI().GetTopView()->Name(), "CreateRoleView");
}

TEST_F(StartScreen, ShowsTheAgeRatingFromItsBadge) {
    Open<StartView>();
    Tap("适龄提示");
    ASSERT_TRUE(IsOpen<AgeFitterView>());
    EXPECT_TRUE(window.Shows("十二周岁"));
    Tap("BtnClose");
    EXPECT_EQ(UI().GetTopView()->Name(), "StartView");
}

TEST_F(StartScreen, ShowsTheNoticeOnceADay) {
    app.Clock().Start = app.Clock().Start.AddDays(1);
    RestartWithWindow();
    Open<StartView>();
    EXPECT_TRUE(IsOpen<NoticeView>());

    // The second restart falls on the same day, so the notice already shown must stay away.
    RestartWithWindow();
    Open<StartView>();
    EXPECT_FALSE(IsOpen<NoticeView>());
}

TEST_F(StartScreen, SaysAtOnceThatItCannotSaveAndWhichYearIsSafe) {
    StartLife();
    NextYear();
    NextYear();
    // A new day, so that the start writes the day of the login, on a disk that takes no byte more.
    app.Clock().Start = app.Clock().Start.AddDays(1);
    {
        const Testing::FileSizeLimit fullDisk(0);
        RestartWithWindow();
        Open<StartView>();
    }
    EXPECT_EQ(UI().GetTopView()->Name(), "ComWindowView");
    EXPECT_TRUE(window.Shows("磁盘已满"));
    // The life starts in year 1 and two calls of NextYear bring it to 3, the year that both the
    // warning and the continued game must give.
    EXPECT_TRUE(window.Shows("存档里稳妥保存的是第3年"));
    Shot("SaveFailedAtStart");
    EXPECT_THAT(app.TakeErrors(), testing::Not(testing::IsEmpty()));
    Tap("知道了");
    Tap("BtnClose"); // the day's notice
    Tap("继续游戏");
    EXPECT_EQ(World().Year(), 3);
}

// The notice and the rules promise a save as each year begins, and no more.
TEST_F(StartScreen, ALifeLeftBeforeItsYearIsOutBeginsThatYearAgainAsTheNoticeAndTheRulesSay) {
    RoamYear(2);
    Tap("BtnRule");
    // Kept as a string, because the rules are closed before the notice is read from the same path.
    const std::string rules = TextOf("Scroll/Content");
    Tap("Bg/BtnClose");
    Open<NoticeView>(NoticeViewParam{.IsNotice = true});
    const std::string notice = TextOf("Scroll/Content");
    for (const std::string& promise : {rules, notice}) {
        EXPECT_THAT(promise, testing::HasSubstr("每到新的一年"));
        EXPECT_THAT(promise, testing::HasSubstr("下次便从这一年的开头重来"));
    }

    RestartWithWindow();
    Open<StartView>();
    Tap("继续游戏");
    EXPECT_EQ(World().Year(), 2);
    EXPECT_TRUE(IsOpen<PlotView>()) << "The year's stories are told again.";
}

TEST_F(StartScreen, QuitsOverAnotherUsersLife) {
    StartLife();
    // Read before the user changes, so that the last check can show that the other user's save is
    // still the same text.
    const std::string life = ReadSave("GlobalStorageSaveData");
    user = "8";
    RestartWithWindow();
    const auto screen = Open<StartView>();
    EXPECT_TRUE(window.Shows("数据异常，退出游戏"));
    // The message lies over the button, and window.Tap throws when its target cannot be reached.
    EXPECT_THROW(window.Tap("BtnEnter"), std::runtime_error);

    Tap("确定");
    EXPECT_TRUE(App().IsQuitRequested());
    Tap("BtnEnter");
    EXPECT_EQ(UI().GetTopView(), screen);
    EXPECT_EQ(ReadSave("GlobalStorageSaveData"), life);
}

TEST_F(StartScreen, OffersTheUnlockedDifficultiesAndStoresTheChoiceOnLeaving) {
    auto& difficulty = Model<DifficultModel>();
    // Each pass opens the next difficulty. Selecting 2 between the two passes leaves 2 as the
    // current choice and opens 3 as well.
    difficulty.PassCurrentDifficult();
    difficulty.SetCurSelect(2);
    difficulty.PassCurrentDifficult();
    // With the story marked as told, the start button leads to the difficulties and not to
    // StartPlotView.
    Send<StartPlotCommand>(true);
    Open<StartView>();
    Tap("开始游戏");
    Shot("Difficulty");
    const auto checked = [&] { return window.Find("Check")->Parent()->Get<Text>("TextContent")->GetText(); };
    // Taps a position and not an object, so a row that refuses the choice, as 白露 does, can be
    // pressed too.
    const auto tapRow = [&](const char* text) { window.TapAt(window.Find(text)->WorldPosition()); };
    EXPECT_EQ(checked(), "细雨：真元+25%，敌人属性+8%");

    tapRow("和风：真元+0%，敌人属性+0%");
    tapRow("白露");
    EXPECT_THAT(checked(), testing::StartsWith("和风"));
    // The check mark moves at once, but the model keeps 2 until the screen is left. BtnBack then
    // stores 1, and later 启程 stores 3.
    EXPECT_EQ(difficulty.CurSelectDiff(), 2);
    Tap("BtnBack");
    EXPECT_EQ(difficulty.CurSelectDiff(), 1);

    Tap("开始游戏");
    tapRow("薄雾：真元+50%，敌人属性+16%");
    Tap("启程");
    EXPECT_EQ(difficulty.CurSelectDiff(), 3);
    ASSERT_TRUE(IsOpen<CreateRoleView>());
    Tap("BtnBack");
    EXPECT_THAT(checked(), testing::StartsWith("薄雾"));
}

// Rows that share a PageNum form one page: rows 1 and 2 are shown together, each followed by a
// blank line, and row 3 is the second page.
class OpeningScreen : public Testing::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        ReplaceTable("PlotStart", R"([{"ID": 1, "PageNum": 1, "Content": "甲乙丙丁戊己庚辛壬癸"},
                                      {"ID": 2, "PageNum": 1, "Content": "子丑"},
                                      {"ID": 3, "PageNum": 2, "Content": "春夏秋冬"}])");
    }
};

TEST_F(OpeningScreen, TypesHurriesAndTurnsItsPages) {
    Open<StartPlotView>();
    // The typing is caught in the middle of the first row, where either five or six characters are
    // accepted.
    EXPECT_THAT(TextOf("PlotContent"), testing::AnyOf("甲乙丙丁戊", "甲乙丙丁戊己"));
    window.Tap("轻触继续");
    EXPECT_EQ(TextOf("PlotContent"), "甲乙丙丁戊己庚辛壬癸\n\n子丑\n\n");

    Tap("轻触继续");
    EXPECT_EQ(TextOf("PlotContent"), "春夏秋冬\n\n");
    Tap("轻触继续");
    EXPECT_TRUE(IsOpen<CreateRoleView>());
    EXPECT_FALSE(IsOpen<StartPlotView>());
}

// The first press fills the first page and the second turns it. Nothing of the first page may be
// left when the next one has finished typing.
TEST_F(OpeningScreen, TwoQuickPressesTypeOnlyTheNextPage) {
    Open<StartPlotView>();
    window.Tap("轻触继续");
    window.Tap("轻触继续");
    app.Advance(3);
    EXPECT_EQ(TextOf("PlotContent"), "春夏秋冬\n\n");
}

TEST_F(OpeningScreen, GoesStraightOnWhenThereIsNoStory) {
    // Replaces the fixture's rows as well, so the view has no page to show and must close itself
    // while it opens.
    ReplaceTable("PlotStart", "[]");
    Open<StartPlotView>();
    EXPECT_TRUE(IsOpen<CreateRoleView>());
    EXPECT_FALSE(IsOpen<StartPlotView>());
}

} // namespace
} // namespace Qingya::View
