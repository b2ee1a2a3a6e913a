#include "app/Game.h"
#include "game/attributes/AttrSource.h"
#include "game/difficulty/DifficultModel.h"
#include "support/views/MainScreenTest.h"

#include <set>

namespace Qingya {
namespace {

using namespace GameLogic;
using Velk::UI;

// The game as it ships, from its loader on, played with nothing but the pointer and the keyboard.
class WholeRoad : public Testing::MainScreenTest {
protected:
    void SetUp() override {}

    static std::string TopScreen() {
        const auto top = UI().GetTopView();
        return top ? top->Name() : "";
    }
    void WaitFor(const std::string& screen) {
        ASSERT_TRUE(app.StepUntil([&] { return TopScreen() == screen; }))
            << screen << ", not " << TopScreen();
        Settle();
    }
    void TapWhenShown(const char* text) {
        ASSERT_TRUE(app.StepUntil([&] { return static_cast<bool>(window.Find(text)); })) << text;
        Settle();
        Tap(text);
    }
    void QuitAndLaunch() {
        app.Restart();
        window.Open();
        StartGame();
        WaitFor("StartView");
    }

    // The year's stories, and the guide that follows a newcomer's first.
    void HearTheYear() {
        WaitFor("PlotView");
        TapThroughStories();
        const auto shown = ToastTexts();
        toasts.insert(shown.begin(), shown.end());
        for (int pages = 0; TopScreen() == "NewPeopleHelpView" && pages < 20; ++pages) {
            Tap("Panel/Button");
        }
        ASSERT_EQ(TopScreen(), "MainView");
    }
    void EndTheYear() {
        Tap("下一年");
        Tap("确认");
    }

    std::set<std::string> toasts; // what the years' stories were seen to pay
};

TEST_F(WholeRoad, FromTheFirstLaunchToTheNextLife) {
    StartGame();
    TapWhenShown("同意");
    TapWhenShown("游客登录");
    ASSERT_NO_FATAL_FAILURE(WaitFor("StartView"));

    // The opening story, to its last page.
    Tap("开始游戏");
    for (int taps = 0; TopScreen() == "StartPlotView" && taps < 20; ++taps) {
        Tap("轻触继续");
    }
    ASSERT_NO_FATAL_FAILURE(WaitFor("CreateRoleView"));

    // A character with a typed name and one bloodline.
    window.ReplaceText("InputRoleName", "林听雪");
    window.PressEnter();
    Tap("PanelBlood/1");
    const int price = std::stoi(TextOf("PanelBlood/1/BloodStone/Text"));
    const int stones = BloodStones();
    Tap("踏入仙途");
    Tap("我是高手");
    EXPECT_EQ(BloodStones(), stones - price);

    // Three years, then quitting and continuing in the fourth.
    for (int year = 1; year <= 3; ++year) {
        ASSERT_NO_FATAL_FAILURE(HearTheYear());
        EXPECT_TRUE(window.Shows(fmt::format("第{}年", year)));
        EndTheYear();
    }
    EXPECT_THAT(toasts, testing::Contains(testing::HasSubstr("+")));
    const auto bloods = Hero().Bloods;
    ASSERT_NO_FATAL_FAILURE(QuitAndLaunch());
    Tap("继续游戏");
    ASSERT_NO_FATAL_FAILURE(HearTheYear());
    EXPECT_TRUE(window.Shows("第4年") && window.Shows("林听雪"));
    EXPECT_EQ(Hero().Bloods, bloods);

    // Giving up, and watching the video for three times the soul.
    Tap("BtnSetting");
    Tap("放弃此生");
    Tap("确定");
    if (TopScreen() == "AchieveUnlockView") {
        Tap("收下");
    }
    ASSERT_EQ(TopScreen(), "HeavenView");
    const int soul = Soul() + 3 * std::stoi(TextOf("ZhenYuanItem/TextNum"));
    Tap("三倍真元");
    ASSERT_NO_FATAL_FAILURE(WaitFor("StartView"));
    EXPECT_EQ(Soul(), soul);

    // Between lives: an upgrade, the achievement book, the settings and a gift code.
    Tap("轮回");
    Tap("提升");
    EXPECT_EQ(TextOf("Now/Grade"), "1重天");
    const int soulLeft = std::stoi(TextOf("Purse/Owned"));
    EXPECT_LT(soulLeft, soul);
    Tap("BtnBack");
    Tap("成就");
    Tap("岁时");
    EXPECT_TRUE(window.Shows("条件:"));
    Tap("BtnBack");
    Tap("BtnSettings");
    Tap("音乐");
    window.ReplaceText("Redeem/Input", "QINGYA");
    Tap("兑换");
    ASSERT_NO_FATAL_FAILURE(WaitFor("RewardItemView"));
    Tap("BtnConfirm");
    Tap("BtnClose");
    EXPECT_EQ(Soul(), soulLeft + 100);

    // The next life, on a difficulty that only a completed game would unlock, is born with the upgrade.
    Model<DifficultModel>().PassCurrentDifficult();
    ASSERT_NO_FATAL_FAILURE(QuitAndLaunch());
    Tap("开始游戏");
    ASSERT_EQ(TopScreen(), "SelectDifficultView");
    window.Tap(window.Find("细雨：真元+25%，敌人属性+8%")->Parent()->Get("BtnSelect"));
    Tap("启程");
    Tap("踏入仙途");
    Tap("我是高手");
    ASSERT_NO_FATAL_FAILURE(WaitFor("PlotView"));
    EXPECT_EQ(World().Year(), 1);
    EXPECT_NE(Hero().Name, "林听雪");
    EXPECT_EQ(Model<DifficultModel>().CurSelectDiff(), 2);
    EXPECT_GT(Hero().Attrs.GetRoleAttr(AttrType::LD)->Contribution(AttrSource::Upgrade), 0);
}

} // namespace
} // namespace Qingya
