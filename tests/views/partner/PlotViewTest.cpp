/*
 * Tests the story dialog with the three kinds of story that feed it: those of the year, of a
 * partner and of a building. The year's stories open the dialog through BeginYear, while the other
 * two are started in their system first and then shown through a controller made for them. The
 * tests answer through the window and check the choices, needs, prices and rewards, and what the
 * dialog does when the story ends. Small tables make the exact rules visible, and the last test
 * plays the tables as they are.
 */
#include "game/partners/Partner.h"
#include "game/partners/PartnersModel.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/popups/Events.h"
#include "support/views/MainScreenTest.h"
#include "views/partner/popups/RewardItemView.h"

namespace Qingya::View {
namespace {

class StoryDialog : public Testing::MainScreenTest {
protected:
    // Returns the answers from top to bottom. FindAll gives them in reverse, so each one is put at
    // the front. The colour markup stays in the text.
    std::vector<std::string> Choices() {
        std::vector<std::string> choices;
        for (const auto& label : window.FindAll("Content/Text")) {
            choices.insert(choices.begin(), label->Get<Text>()->GetText());
        }
        return choices;
    }
    void TalkTo(int partner) {
        // The plot has to be started before the dialog opens, because the controller gets only the
        // partner and shows the plot that is running for it.
        ASSERT_TRUE(System<PartnerPlotSystem>().StartPlot(*Friend(partner), Model<PartnersModel>()));
        Open<PlotView>(PlotViewParam{.PlotCtrl = std::make_shared<PartnerPlotCtrl>(Friend(partner))});
    }
};

TEST_F(StoryDialog, AYearWithoutStoriesPassesStraightOn) {
    ReplaceTable("PlotWorld", "[]");
    BeginYear(1);
    EXPECT_FALSE(IsOpen<PlotView>());
    EXPECT_EQ(World().Stage(), WorldStage::FreeMove);
}

TEST_F(StoryDialog, AChoiceNamesItsNeedAndIsRefusedWithoutIt) {
    // ListEvent names three stories but ListSelect only two labels, so two answers are shown and
    // story 4 can never be chosen.
    ReplaceTable("PlotWorld", R"([
        {"ID": 1, "Year": 1, "PlotType": "Start", "Content": "巨石挡路", "EventType": "SelectByAttr",
         "AttrSingleNeed": {"Type": "LD", "Value": 500.5}, "ListEvent": [2, 3, 4], "ListSelect": ["推开", "绕行"]},
        {"ID": 2, "Year": 1, "PlotType": "Common", "Pid": [1], "Content": "石下有剑",
         "Rewards": [{"$type": "RewardItem", "Id": 2101, "Num": 1}], "Cost": [{"$type": "CostEnergy", "Num": 3}]},
        {"ID": 3, "Year": 1, "PlotType": "Common", "Pid": [1], "Content": "多走十里"},
        {"ID": 4, "Year": 1, "PlotType": "Common", "Pid": [1], "Content": "无人会选"}])");
    BeginYear(1);
    EXPECT_EQ(TextOf("Page/Title/Text"), "第1年");
    EXPECT_EQ(Choices(), (std::vector<std::string>{"推开（<color=#FF4342>力道：500.5</color>）", "绕行"}));
    // A press beside the answers must not pass the page while a choice is open.
    window.TapAt({20, 20});
    // Tapped by the text as the player sees it, without the markup that Choices returns.
    Tap("推开（力道：500.5）");
    Shot("PlotNeed");
    EXPECT_TRUE(window.Shows("巨石挡路"));

    Hero().AddValue(AttrType::LD, 600, "test");
    // The dialog is already open when the attribute rises, so it has to be redrawn before the need
    // changes its colour.
    UI().GetSingletonView<MainView>()->RefreshData();
    Settle();
    EXPECT_EQ(Choices().at(0), "推开（<color=#364059>力道：500.5</color>）");
    Tap("推开（力道：500.5）");
    EXPECT_TRUE(window.Shows("体力-3"));
    ASSERT_TRUE(IsOpen<RewardItemView>());
    // The reward lies over the dialog and has to go before the story can be carried on.
    UI().CloseView<RewardItemView>();
    EXPECT_TRUE(Choices().empty());

    const auto& releases = Heard<OpenNextViewEvent>();
    Tap("BtnNext");
    EXPECT_FALSE(IsOpen<PlotView>());
    EXPECT_EQ(World().Stage(), WorldStage::FreeMove);
    // The end of the year's stories sends no release, unlike the end of a talk, which sends
    // exactly one.
    EXPECT_TRUE(releases.empty());
}

TEST_F(StoryDialog, ATalkShowsPricesAndReleasesTheQueueAtItsEnd) {
    // The first cost of story 2 is 0 stones and gets no price, so the one price shown is the 5
    // energy. With 4 energy it is red and the answer is refused; with 5 it is paid and 0 is left.
    ReplaceTable("PlotPartner", R"([
        {"ID": 1, "PartnerId": 1, "PlotType": "Start", "Content": "水缸空了", "EventType": "SelectA",
         "ListEvent": [2, 3], "ListSelect": ["挑水", "夸她"]},
        {"ID": 2, "PartnerId": 1, "PlotType": "PartnerPause", "Pid": [1], "Content": "多谢", "RewardFavorite": 1,
         "Cost": [{"$type": "CostStone", "Num": 0}, {"$type": "CostEnergy", "Num": 5}]},
        {"ID": 3, "PartnerId": 1, "PlotType": "PartnerPause", "Pid": [1], "Content": "哼"}])");
    RoamYear(1);
    const auto& releases = Heard<OpenNextViewEvent>();
    const auto priceColor = [&] { return window.Find("Res/Num")->Get<Text>()->GetColor(); };

    Res().Energy.Value = 4;
    TalkTo(1);
    EXPECT_EQ(TextOf("Page/Title/Text"), Friend(1)->Name);
    ASSERT_EQ(window.FindAll("Res/Num").size(), 1U);
    EXPECT_EQ(TextOf("Res/Num"), "5");
    EXPECT_EQ(priceColor(), Color::FromRgb(0xFF4342));
    Tap("挑水");
    EXPECT_TRUE(window.Shows("水缸空了"));

    Res().Energy.Value = 5;
    // The talk was refused and is still running, so it is shown again without starting it a second
    // time.
    Open<PlotView>(PlotViewParam{.PlotCtrl = std::make_shared<PartnerPlotCtrl>(Friend(1))});
    EXPECT_EQ(priceColor(), Color::FromRgb(0x364059));
    Tap("挑水");
    EXPECT_TRUE(window.Shows("好感度+1"));
    EXPECT_TRUE(window.Find(fmt::format("0/{}", Res().Energy.MaxValue)));
    // The release must wait for the end of the talk, not for the payment.
    EXPECT_TRUE(releases.empty());
    Tap("BtnNext");
    EXPECT_EQ(releases.size(), 1U);

    // The dialog comes back with the entries that it made for the talk, and a building's story has no price.
    constexpr int TalkWithTheAbbot = 1602021;
    Res().Energy.Value = Res().Energy.MaxValue;
    BuildingPlot plot;
    ASSERT_TRUE(System<BuildingPlotSystem>().StartPlot(plot, TalkWithTheAbbot));
    Open<PlotView>(PlotViewParam{.PlotCtrl = std::make_shared<BuildingPlotCtrl>(plot)});
    EXPECT_EQ(Choices().size(), 3U);
    EXPECT_FALSE(window.Find("Res/Num"));
}

TEST_F(StoryDialog, TellsTheShippedStoriesOfAllThreeFamilies) {
    BeginYear(1);
    Shot("PlotWorld");
    Tap(Choices().at(0));
    app.Advance(0.3F);
    Shot("PlotReward");
    TapThroughStories();
    app.Advance(3);

    TalkTo(1);
    Shot("PlotPartner");
    TapThroughStories();
    // Removes what the talk left open, so that the building's story starts from the map alone.
    UI().CloseAllView({typeid(MainView)});
    app.Advance(3);

    constexpr int TalkWithTheAbbot = 1602021;
    BuildingPlot plot;
    ASSERT_TRUE(System<BuildingPlotSystem>().StartPlot(plot, TalkWithTheAbbot));
    Open<PlotView>(PlotViewParam{.PlotCtrl = std::make_shared<BuildingPlotCtrl>(plot)});
    app.Advance(2);
    Shot("PlotBuilding");
    EXPECT_EQ(TextOf("Page/Title/Text"), "与观主论道");
    EXPECT_EQ(Choices().size(), 3U);
    TapThroughStories();
    // The end of the story must show in the test's own plot, which therefore has to stay alive as
    // long as the dialog uses it.
    EXPECT_EQ(plot.CurrentPlot, nullptr);
}

} // namespace
} // namespace Qingya::View
