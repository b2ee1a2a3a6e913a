/*
 * Plays the main screen through taps, model changes and events, and checks what the player then
 * sees. RoamYear starts a life in a given year, and the models behind the map and the role panel
 * are changed directly to reach a case. Such a change shows up after RefreshData or
 * RefreshMainRole, or when a covering screen closes. Animations and toasts run on the test clock,
 * so some tests advance it by exact amounts before they look.
 */
#include "adventure/buildings/BuildingsModel.h"
#include "adventure/buildings/Events.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "config/ConfigManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/guidance/Commands.h"
#include "game/guidance/NewComerModel.h"
#include "game/helpers/RedDotHelper.h"
#include "game/plots/Events.h"
#include "game/roles/MainCharacterSystem.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Template.h"
#include "platform/core/Files.h"
#include "support/views/MainScreenTest.h"
#include "views/common/ComWindowView.h"
#include "views/common/Phrases.h"
#include "views/home/afterlife/HeavenView.h"
#include "views/home/guidance/NewPeopleHelpView.h"
#include "views/home/role_panel/AttrTipsView.h"
#include "views/home/rumours/RumoursView.h"
#include "views/partner/building/BuildingView.h"

#include <map>

namespace Qingya::View {
namespace {

class MainScreen : public Testing::MainScreenTest {
protected:
    static std::string Music() {
        const auto& clip = Velk::AudioManager::Instance()->CurrentBGMClip();
        return clip ? clip->Name() : "";
    }
    bool HasBadge(const char* button) { return window.Find(button)->Get("RedDot")->ActiveSelf(); }
    // Finds a building's cell from its caption, which sits two levels below it. The cell is what
    // holds the Arrow and the Building that takes the tap.
    Handle<SceneObject> CellOf(const char* building) { return window.Find(building)->Parent()->Parent(); }
    void TapBuilding(const char* building) {
        window.Tap(CellOf(building)->Get("Building"));
        Settle();
    }
};

TEST_F(MainScreen, AsksBeforeEndingAYearWithEnergyLeft) {
    RoamYear(1);
    Shot("Main");
    Tap("下一年");
    EXPECT_TRUE(window.Shows("当前仍有剩余体力，是否结束行动？"));
    Tap("取消");
    EXPECT_EQ(World().Year(), 1);

    Tap("下一年");
    Tap("确认");
    EXPECT_EQ(World().Year(), 2);
    Shot("YearChange");
    EXPECT_FALSE(IsOpen<PlotView>());
    EXPECT_THROW(window.Tap("传闻"), std::runtime_error) << "The effect takes every tap.";

    ASSERT_TRUE(app.StepUntil(&IsOpen<PlotView>));
    Settle();
    EXPECT_EQ(TextOf("Year/Text"), "第2年");
    TapThroughStories();

    Res().Energy.Value = 0;
    Tap("下一年");
    EXPECT_EQ(World().Year(), 3);
}

TEST_F(MainScreen, SaysAboveTheYearsStoriesThatItCouldNotSaveAndOnceThatItCanAgain) {
    namespace fs = std::filesystem;
    const fs::path folder = app.DataFolder() / "UserData";
    const fs::path aside = app.DataFolder() / "Aside";
    const auto endYear = [&] {
        Res().Energy.Value = 0;
        Tap("下一年");
        // In a lambda ASSERT_TRUE returns from the lambda alone; the test itself goes on.
        ASSERT_TRUE(app.StepUntil(&IsOpen<PlotView>));
        Settle();
    };
    RoamYear(2);
    fs::rename(folder, aside);
    // An empty file now stands where the folder was, so saves under that path fail while the real
    // saves wait aside.
    WriteFile(folder, "");
    endYear();
    EXPECT_EQ(UI().GetTopView()->Name(), "ComWindowView");
    EXPECT_TRUE(window.Shows("存档失败"));
    EXPECT_TRUE(window.Shows("存档文件夹无法写入"));
    // Year 3 has begun but could not be saved, so the message names year 2, the last one written.
    EXPECT_TRUE(window.Shows("存档里稳妥保存的是第2年"));
    Shot("SaveFailed");
    Tap("知道了");
    TapThroughStories();
    endYear();
    EXPECT_FALSE(IsOpen<ComWindowView>()) << "the same failure is told once";
    EXPECT_THAT(app.TakeErrors(), testing::Not(testing::IsEmpty()));
    TapThroughStories();

    fs::remove(folder);
    fs::rename(aside, folder);
    // The years went 2, 3, 4; this one brings year 5, and it is saved because the folder is back.
    endYear();
    EXPECT_THAT(ToastTexts(), testing::Contains("存档已恢复，此生稳妥保存到第5年"));
    EXPECT_FALSE(IsOpen<ComWindowView>());
    Shot("SaveRestored");
}

TEST_F(MainScreen, TravelsToABuildingForEnergy) {
    RoamYear(2);
    const auto market = CellOf("落霞坊");
    const auto sect = CellOf("宗门");
    EXPECT_TRUE(sect->Get("Arrow")->ActiveSelf());

    // The trip costs 5: with 4 it is refused after the question, with 5 it leaves 0.
    Res().Energy.Value = 4;
    TapBuilding("落霞坊");
    Tap("确认");
    EXPECT_TRUE(window.Shows("体力不足，无法前往！"));
    EXPECT_FALSE(IsOpen<BuildingView>());

    Res().Energy.Value = 5;
    TapBuilding("落霞坊");
    Tap("确认");
    EXPECT_EQ(Res().Energy.Value, 0);
    EXPECT_TRUE(IsOpen<BuildingView>());
    EXPECT_TRUE(market->Get("Arrow")->ActiveSelf());
    EXPECT_FALSE(sect->Get("Arrow")->ActiveSelf());
}

TEST_F(MainScreen, AHiddenBuildingKeepsItsCellAndARefreshAddsNoSecondAnswer) {
    RoamYear(2);
    const auto market = CellOf("落霞坊");
    const int cells = window.Find("MapRoot")->ChildCount();
    // Takes the building out of the model's own list, so setting IsShow changes what the screen
    // reads. The throw turns a missing entry into a failed test.
    const auto building = [] {
        for (const auto& each : Model<BuildingsModel>().GetBuildings()) {
            if (each->Name() == "落霞坊") {
                return each;
            }
        }
        throw std::logic_error("no market");
    }();
    const auto refresh = [&] {
        UI().GetSingletonView<MainView>()->RefreshData();
        Settle();
    };

    building->IsShow = false;
    refresh();
    EXPECT_FALSE(market->ActiveSelf());
    building->IsShow = true;
    refresh();
    // The second refresh changes nothing by itself; had it registered the tap handler again, one
    // tap below would ask twice.
    refresh();
    EXPECT_TRUE(market->ActiveSelf());
    EXPECT_EQ(window.Find("MapRoot")->ChildCount(), cells);

    const auto& asked = Heard<IsEnterBuildingEvent>();
    TapBuilding("落霞坊");
    EXPECT_EQ(asked.size(), 1U) << "one tap, one question";
}

TEST_F(MainScreen, TheTowerIsClosedOnceEnteredThatYear) {
    RoamYear(2);
    Model<DungeonsModel>().LastYear = World().Year();
    Tap("轮回塔");
    EXPECT_TRUE(window.Shows("轮回塔一年只能挑战一次！"));
    EXPECT_FALSE(IsOpen<ComWindowView>());
}

TEST_F(MainScreen, TheDemonSealBarsEverythingElseUntilItFalls) {
    RoamYear(5);
    app.Advance(3);
    Shot("DemonSeal");
    const auto effect = window.Find("BgFx")->Get<SkeletonGraphic>();
    EXPECT_EQ(effect->Animation(), "PGFX_303");
    EXPECT_NE(Music().find("BGM_tianmo"), std::string::npos);

    Tap("下一年");
    TapBuilding("宗门");
    // Two refused actions, ending the year and visiting the sect, leave one toast each.
    EXPECT_EQ(window.FindAll(TianMoBlocksToast).size(), 2U);
    EXPECT_EQ(World().Year(), 5);
    EXPECT_FALSE(IsOpen<BuildingView>());
    const auto seal = CellOf("天魔印");
    TapBuilding("天魔印");
    EXPECT_TRUE(IsOpen<BuildingView>());

    Game().SendEvent<DungeonTianMoWinEvent>();
    UI().GetSingletonView<MainView>()->RefreshData();
    EXPECT_EQ(effect->Animation(), "");
    EXPECT_FALSE(seal->ActiveSelf());
}

TEST_F(MainScreen, EveryBuildingStaysWithinReachInAnyWindow) {
    RoamYear(1);
    for (const auto& building : Model<BuildingsModel>().GetBuildings()) {
        building->IsShow = true;
    }
    UI().GetSingletonView<MainView>()->RefreshData();
    app.Advance(3);
    const auto isBuilding = [](const auto& object) { return object->Name() == "Building"; };
    for (const Vec2 size : {Vec2{540, 1080}, Vec2{608, 1080}, Vec2{480, 1120}}) {
        window.Resize(size);
        Settle();
        const Building& first = *Model<BuildingsModel>().GetBuildings().front();
        // The map follows the window's shape: at 540 by 1080 the factor is 540 / 1080 * 2 = 1 and
        // positions stay as they are, at 480 by 1120 it is about 0.86.
        EXPECT_NEAR(window.Find("MapRoot")->Child(0)->LocalPosition().x, first.Pos().x * size.x / size.y * 2,
                    0.1F);
        Shot(fmt::format("FullMap{}", size.x));
        // Buildings out of the window or under something else would be missing from the tappable
        // objects, so the count must equal the rows in the table.
        EXPECT_EQ(std::ranges::count_if(window.Tappable(), isBuilding),
                  std::ssize(Config().Building.DataList()));
    }
}

TEST_F(MainScreen, OffersEnergyForAVideoOnceInItsYears) {
    const auto offer = Config().Vertical.MainViewWatchAdEnergy.front();
    RoamYear(offer.ShowYear);
    const int before = Res().Energy.Value;
    Shot("AdEnergy");
    Tap("BtnAddEnergy");
    Tap("BtnWatchAd");
    EXPECT_FALSE(IsOpen<ComWindowView>());
    EXPECT_TRUE(window.Shows(fmt::format("{}/{}", before + offer.Value, Res().Energy.MaxValue)));

    const auto view = UI().GetSingletonView<MainView>();
    view->RefreshData();
    EXPECT_FALSE(window.Find("BtnAddEnergy"));

    // Only the end-of-year question is opened and cancelled between the two refreshes, yet the
    // offer is back after the second.
    Tap("下一年");
    Tap("取消");
    view->RefreshData();
    EXPECT_TRUE(window.Find("BtnAddEnergy"));

    World().SetYear(999);
    view->RefreshData();
    EXPECT_FALSE(window.Find("BtnAddEnergy"));
}

TEST_F(MainScreen, GivingUpAsksFirst) {
    RoamYear(1);
    Tap("BtnSetting");
    Tap("放弃此生");
    Tap("取消");
    EXPECT_FALSE(IsOpen<HeavenView>());
    Tap("放弃此生");
    Tap("确定");
    EXPECT_TRUE(IsOpen<HeavenView>());
}

TEST_F(MainScreen, ReadingTheRulesClearsTheirBadge) {
    RoamYear(1);
    RedDotHelper::CheckAndSentMainViewHelpRedDot();
    Settle();
    EXPECT_TRUE(HasBadge("BtnRule"));
    Tap("BtnRule");
    Shot("Rules");
    EXPECT_EQ(TextOf("Scroll/Content"), Config().Vertical.GonglueRule);
    Tap("Bg/BtnClose");
    EXPECT_FALSE(HasBadge("BtnRule"));
}

TEST_F(MainScreen, AttributeToastsComeInThreesAndSequencesQueue) {
    RoamYear(1);
    app.Advance(3);
    using enum AttrType;
    // One event shows at most three toasts in a beat. The bloodline bonus of 1 gets a beat to
    // itself before the value 4 it belongs to, and the seventh entry is left over for beat 4. The
    // second event's toast appears in beat 3.
    Game().SendEvent(ShowRewardAttrToastEvent{
        {{LD, 1}, {GG, -2}, {QX, 2.5F, 0, true}, {WX, 4, 1, false, true}, {ML, 5}, {WW, 6}, {LD, 7}}});
    Game().SendEvent(ShowRewardAttrToastEvent{{{GG, 8}}});

    // The half second in which each toast appears.
    std::map<std::string, int> beats;
    // The looks fall in the middle of each half second, at 0.25, 0.75, 1.25 and so on, so beat 1
    // is the look at 0.75 seconds.
    app.Advance(0.25F);
    for (int beat = 0; beat < 6; ++beat, app.Advance(0.5F)) {
        for (const std::string& toast : ToastTexts()) {
            // A toast may stay up for several looks; emplace keeps the first beat in which it was
            // seen and ignores the later ones.
            beats.emplace(toast, beat);
        }
    }
    const std::map<std::string, int> expected{
        {"<color=#48FF89>力道+1</color>", 1},   {"<color=#FF4342>根骨-2</color>", 1},
        {"<color=#FFA01B>气血+2.5</color>", 1}, {"<color=#48FF89>[血脉加成] 悟性+1</color>", 2},
        {"<color=#48FF89>悟性+4</color>", 3},   {"<color=#48FF89>魅力+5</color>", 3},
        {"<color=#48FF89>威望+6</color>", 3},   {"<color=#48FF89>根骨+8</color>", 3},
        {"<color=#48FF89>力道+7</color>", 4}};
    EXPECT_EQ(beats, expected);
}

TEST_F(MainScreen, AStoryPaysStonesAndEnergyWithAToastAndARedrawnPanel) {
    RoamYear(1);
    app.Advance(3);
    Res().Stone.Value += 30;
    Game().SendEvent(ShowRewardStoneOrEnergyEvent{cfg::PlotRewardType::Stone, 30});
    Res().Energy.Value += 5;
    Game().SendEvent(ShowRewardStoneOrEnergyEvent{cfg::PlotRewardType::Energy, 5});
    // A type that is neither stone nor energy must give no toast; the exact match below would
    // catch a third one.
    Game().SendEvent(ShowRewardStoneOrEnergyEvent{static_cast<cfg::PlotRewardType>(0), 9});
    app.Advance(0.1F);
    EXPECT_THAT(ToastTexts(), testing::UnorderedElementsAre("<color=#48FF89>灵石+30</color>",
                                                            "<color=#48FF89>体力+5</color>"));
    EXPECT_TRUE(window.Shows(std::to_string(Res().Stone.Value)));
    EXPECT_TRUE(window.Shows(fmt::format("{}/{}", Res().Energy.Value, Res().Energy.MaxValue)));
}

TEST_F(MainScreen, EveryRolePanelFollowsARedrawAndExplainsItself) {
    RoamYear(1);
    const auto hiddenPanel = Assets().LoadNow<Template>("RolePanel")->Instantiate(UI().SafeAreaRT());
    // A panel that is not shown has to follow the redraw too, so a second, inactive one is made
    // beside the screen's own.
    hiddenPanel->SetActive(false);
    hiddenPanel->Get<MainViewRole>();

    Hero().Name = "司马青衫客人";
    Hero().Xp = 7;
    Hero().AddValue(AttrType::LD, 12000, "test");
    Res().Stone.Value = 123456;
    Res().Energy.Value = 180;
    UI().GetSingletonView<MainView>()->RefreshMainRole();
    EXPECT_EQ(hiddenPanel->Get<Text>("Exp")->GetText(), fmt::format("7/{}", Hero().GetNexLvXp()));
    hiddenPanel->DestroyImmediate();
    EXPECT_TRUE(window.Shows(Hero().GetFinalShowString(AttrType::LD)));

    Tap("根骨");
    Shot("AttrTips");
    EXPECT_EQ(TextOf("Bg/Des"), System<MainCharacterSystem>().GetAttrDesc(AttrType::GG));
    window.TapAt(window.Find("Bg/Des")->WorldPosition());
    EXPECT_FALSE(IsOpen<AttrTipsView>());
    Tap("123456");
    EXPECT_TRUE(window.Shows("灵石：修真大陆的基础流通货币，很珍贵"));

    // The text is a raw string with escapes for the screen to resolve: \n and \t become a line
    // break and a tab, a doubled backslash becomes one and shields the n after it, and a lone
    // backslash at the end stays.
    Open<AttrTipsView>(AttrTipsViewParam{.Des = R"(甲\n乙\t\\n\)"});
    EXPECT_EQ(TextOf("Bg/Des"), "甲\n乙\t\\n\\");
}

TEST_F(MainScreen, TheRolePanelIsCurrentAfterTheSheetAndWordsTheLastLevel) {
    RoamYear(1);
    Tap("伙伴");
    // Changed while the sheet covers the main screen, so the panel can show it only if closing the
    // sheet redraws it.
    Hero().Level = static_cast<int>(Config().MainRoleUpXp.DataList().size());
    Hero().Xp = MainRole::NoMoreXp;
    Tap("BtnClose");
    EXPECT_EQ(TextOf("RolePanel/Exp"), "经验已满");
    EXPECT_FLOAT_EQ(window.Find("RolePanel/Progress")->Get<Slider>()->Value(), 1);
}

TEST_F(MainScreen, TheCaptionUnderAMedallionIsTappedAsPartOfIt) {
    RoamYear(1);
    const SceneObject& rumours = *window.Find("BtnShowRumours");
    // With a height of 100 this is y = -70, which is 20 below the lower edge when the origin is in
    // the middle.
    window.TapAt(rumours.ToWorld({0, -rumours.Height() * 0.5F - 20}));
    Settle();
    EXPECT_TRUE(IsOpen<RumoursView>());
}

TEST_F(MainScreen, RumoursSkipSilentYearsAndStopAtTheEnds) {
    ReplaceTable("PlotWorld", R"([{"ID": 1, "Year": 1, "PlotType": "Start", "Content": "初入山门"},
                                  {"ID": 2, "Year": 3, "PlotType": "Start", "Content": "大雪封山"}])");
    RoamYear(4);
    Tap("传闻");
    // Opened in year 4, the page goes back to the latest year with a story, 3; the previous one
    // skips the silent year 2 and lands on 1.
    EXPECT_EQ(TextOf("Panel/Year"), "第3年");
    EXPECT_FALSE(window.Find("Panel/BtnNext")->Get<Button>()->Interactable());
    Tap("前一年");
    EXPECT_EQ(TextOf("Panel/Year"), "第1年");
    EXPECT_TRUE(window.Shows("初入山门"));
    EXPECT_FALSE(window.Shows("大雪封山"));
    EXPECT_FALSE(window.Find("Panel/BtnPre")->Get<Button>()->Interactable());
    Tap("后一年");
    EXPECT_TRUE(window.Shows("大雪封山"));
    Tap("Panel/BtnClose");
    EXPECT_FALSE(IsOpen<RumoursView>());
}

TEST_F(MainScreen, ANewcomerGetsBothGuidesFromTheOneCachedScreen) {
    Model<NewComerModel>().SetNewComerStatus(true);
    RoamYear(1);
    Shot("Guide");
    // The first guide opens with the new life; the command at the end of the first pass brings the
    // second. Sent again after the second guide, it has nothing left to show, so the taps that
    // follow reach the main screen.
    for (const auto type : {cfg::NewPeopleGuidanceType::MainGame, cfg::NewPeopleGuidanceType::FuBen}) {
        for (const auto& page : Config().NewPeopleHelp.DataList()) {
            if (page.GuidanceType == type) {
                ASSERT_TRUE(window.Shows(page.ContentText));
                Tap(page.ButonText);
            }
        }
        EXPECT_FALSE(IsOpen<NewPeopleHelpView>());
        Send<DungeonGuidanceCommand>();
        Settle();
    }

    Open<NewPeopleHelpView>(NewPeopleHelpViewParam{});
    EXPECT_FALSE(IsOpen<NewPeopleHelpView>()) << "A guide that has been read closes at once.";
    Tap("传闻");
    Shot("Rumours");
}

} // namespace
} // namespace Qingya::View
