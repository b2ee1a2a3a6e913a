/*
 * Walks through the buildings of the map, the side panel of each place, and the stories, dungeons
 * and sweeps that start there. Visit brings up a building in a given year, and Places, People and
 * Tasks read back the lists on the screen for comparison with the tables and the models. What
 * decides the outcome, such as a partner's IsShow, the energy or a finished dungeon, is set
 * through the models before the tap that depends on it. Several tests open the same screens twice,
 * since a view that is kept and shown again must not carry over what it showed before.
 */
#include "views/partner/building/BuildingView.h"

#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "config/ConfigManager.h"
#include "framework/manager/ResManager.h"
#include "game/guidance/Events.h"
#include "game/guidance/NewComerModel.h"
#include "game/helpers/RedDotHelper.h"
#include "game/items/PackageModel.h"
#include "game/partners/Partner.h"
#include "game/world/WorldModel.h"
#include "support/views/BuildingScreenTest.h"
#include "views/adventure/dungeon/DungeonView.h"
#include "views/home/main/MainView.h"
#include "views/partner/plot/PlotView.h"
#include "views/partner/subbuilding/SubBuildingView.h"

#include <atomic>

namespace Qingya::View {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuildingScreens : public Testing::BuildingScreenTest {
protected:
    static constexpr int BeastRealm = 101;
    // Taken from the table, so the tests stay at the exact limit if the price changes: one less
    // than the cost is refused, and the cost itself is enough and leaves 0.
    static int BeastRealmCost() { return Config().Dungeon.Get(BeastRealm).EneryCost; }

    std::vector<std::string> Places() { return Listed("SubBuildings", "Text"); }
    std::vector<std::string> People() { return Listed("Partners", "Name/Text"); }
    std::vector<std::string> Tasks() { return Listed("Rows", "Task/Text"); }

    // The sect's training ground, with a free story and one that asks for everything.
    void VisitTrainingGround() {
        // The table is replaced before the life begins, so that the year offers these two stories
        // alone. The second needs an LD of 112.5 and costs 5 energy and 140 stones, and the tests
        // work at or just below these limits.
        ReplaceTable("PlotSubBuilding", R"([
            {"ID": 1, "SubBuildingId": 101, "Years": [1], "YearTimes": 1, "PlotType": "Start",
             "Title": "闲坐", "Content": "坐了一下午。"},
            {"ID": 2, "SubBuildingId": 101, "Years": [1], "YearTimes": 1, "PlotType": "Start",
             "Title": "拔那柄没人拔得动的剑", "Content": "剑动了。",
             "Conds": [{"$type": "CondAttr", "Type": "LD", "Value": 112.5}],
             "Cost": [{"$type": "CostEnergy", "Num": 5}, {"$type": "CostStone", "Num": 140}],
             "Rewards": [{"$type": "RewardEnergy", "Num": 1}, {"$type": "RewardAttr", "Type": "GG", "Value": 1}]}])");
        BeginLife();
        Visit(Sect, 1);
    }

    // Records a dungeon as cleared to the last node: it generates the map, gives each node its own
    // empty element and hands the map to the model. The tower then offers the sweep, so this has
    // to run before the visit.
    static void CompletePerfectly(int dungeonId) {
        const auto map =
            DungeonSystem::GenerateDungeon(dungeonId, Config().Dungeon.Get(dungeonId).DungeonType);
        for (Node& node : map->Maps) {
            node.NodeElement = std::make_unique<ElementEmpty>();
        }
        Model<DungeonsModel>().SetDungeon(map);
    }
};

TEST_F(BuildingScreens, EveryPlaceOfEveryBuildingOpensAndLeavesNothingBehind) {
    for (const auto& building : Config().Building.DataList()) {
        // The seal's entry leads into a dungeon and not to a side panel, so the checks below do
        // not fit it. It has its own test at the end.
        if (building.ID == DemonSeal) {
            continue;
        }
        Visit(building.ID, 23);
        EXPECT_EQ(TextOf("BuildingView/Name/Text"), building.Name);
        EXPECT_EQ(SpriteOf("BgIcon"), building.BackGroundIcon);
        Shot(fmt::format("Building{}", building.ID));
        // The panel is not closed between two places, so the count of three views also shows that
        // each place takes over the panel and does not stack another one.
        for (const auto& place : window.Find("SubBuildings")->Children()) {
            window.Tap(place);
            Settle();
            EXPECT_EQ(TextOf("Panel/Name"), place->Get<Text>("Text")->GetText());
            EXPECT_EQ(UI().SortedViews().size(), 3U) << "the map, the building and one side panel";
            Shot(fmt::format("Place{}_{}", building.ID, place->SiblingIndex()));
        }
        Tap("BuildingView/BtnClose");
        EXPECT_EQ(UI().SortedViews().size(), 1U);
        // Closing the building must also release its picture, or each visited building would stay
        // in memory.
        EXPECT_FALSE(Velk::ResManager::IsLoaded(building.BackGroundIcon));
    }
}

// The screen chooses its building's picture as it is made, so the paper of its backdrop never shows.
TEST_F(BuildingScreens, ABuildingDecodesNoPaperUnderItsOwnPicture) {
    // The sprite's reader counts its calls. The counter is atomic, so it stays correct even if the
    // reader runs on another thread.
    std::atomic<int> paperReads = 0;
    Assets().Add("Kit[PaperGround]",
                 std::make_shared<Sprite>("PaperGround", Vec2{1, 1}, Sprite::NineSlice{}, [&] {
                     ++paperReads;
                     return std::string();
                 }));
    Visit(Sect, 1);
    Tap("BuildingView/BtnClose");
    // Only the second visit is measured. Whatever was read up to the end of the first one is taken
    // as the starting count.
    const int readsBefore = paperReads;
    Visit(Market, 1);
    EXPECT_EQ(SpriteOf("BgIcon"), Config().Building.Get(Market).BackGroundIcon);
    EXPECT_EQ(paperReads, readsBefore);
}

TEST_F(BuildingScreens, APartnerIsListedUntilTalkedToAndBadgesOutliveTheRedraw) {
    // Partners are listed at a building only while IsShow is set, so both are switched on before
    // the visit.
    Friend(1)->IsShow = Friend(2)->IsShow = true;
    Visit(Sect, 1);
    EXPECT_THAT(People(), ElementsAre("唐小满", "陆停云"));
    EXPECT_THAT(Places(), ElementsAre("演武场", "岁时阁", "伙房", "后山"));
    window.Tap(window.Find("Partners")->Child(0)->Find("IconBg"));
    Settle();
    TapThroughStories();
    EXPECT_THAT(People(), ElementsAre("陆停云"));

    // Clears whatever the talk left above the building, while the map and the building stay open
    // with the list that was redrawn.
    UI().CloseAllView({typeid(MainView), typeid(BuildingView)});
    const auto badge = window.Find("SubBuildings")->Child(0)->Find("RedDot");
    // The badge object was fetched after the talk. It must still answer to the path of place 101,
    // and opening that place must put it out again.
    RedDotHelper::CheckAndSentRedDot(RedDotHelper::GetSubBuidingPath(101), false, true);
    EXPECT_TRUE(badge->ActiveSelf());
    Shot("BuildingBadges");
    Tap("演武场");
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(BuildingScreens, AStoryNamesTheFirstThingLackingAndShowsItsLastCost) {
    // One state of the player with the refusal and colours it must give. Energy is checked first,
    // then stones, then the attribute. The first case lacks all three and names energy; the second
    // has 5 energy but 139 of 140 stones; the third fails only on 112 against 112.5. The colours
    // do not follow that order: each shows whether its own amount is met.
    struct Case {
        int Energy;
        int Stones;
        float Strength;
        const char* Refusal;
        const char* CostColor;
        const char* NeedColor;
    };
    VisitTrainingGround();
    for (const Case& test : {Case{4, 139, 112, "体力不足", "#FE4343", "#FF4342"},
                             Case{5, 139, 112.5F, "灵石不足", "#FE4343", "#364059"},
                             Case{5, 140, 112, "力道不足", "#354159", "#FF4342"}}) {
        Energy() = test.Energy;
        Stones() = test.Stones;
        SetAttr(AttrType::LD, test.Strength);
        Tap("演武场");
        EXPECT_THAT(Tasks(),
                    ElementsAre("闲坐", fmt::format("拔那柄没人拔得动的剑（<color={}>力道：112.5</color>）",
                                                    test.NeedColor)));
        // The story has two costs and two rewards but shows one of each: the last cost, 140
        // stones, and the first reward, energy.
        EXPECT_EQ(window.FindAll("Task/Res").size(), 1U);
        EXPECT_EQ(window.FindAll("Reward").size(), 1U);
        EXPECT_EQ(TextOf("Reward/Text"), "体力");
        EXPECT_EQ(TextOf("Task/Res/Text"), "140");
        EXPECT_EQ(SpriteOf("Task/Res/Icon"), "Huobi_1003");
        EXPECT_EQ(ColorOf("Task/Res/Text"), test.CostColor);
        Shot("PlaceUnmet");

        // The free story has no reward, so this name is found only in the row of the story that
        // must be refused.
        Tap("Reward");
        EXPECT_TRUE(window.Shows(test.Refusal)) << test.Refusal;
        // A refusal takes nothing, not even the energy that was sufficient in the later cases.
        EXPECT_EQ(Energy(), test.Energy);
        EXPECT_FALSE(IsOpen<PlotView>());
        Tap("Panel/BtnClose");
    }
}

TEST_F(BuildingScreens, AStoryIsPaidToldAndThenNoLongerOffered) {
    VisitTrainingGround();
    Stones() = 140;
    // 112.5 has an exact float value, so the need is met by equality, just as 140 stones pay the
    // price and leave 0.
    SetAttr(AttrType::LD, 112.5F);
    Tap("演武场");
    Tap("Reward");
    EXPECT_TRUE(window.Shows("剑动了。"));
    EXPECT_EQ(Stones(), 0);
    TapThroughStories();
    // YearTimes is 1, so a story leaves the list after one telling. When both are told, the panel
    // shows its empty state.
    EXPECT_THAT(Tasks(), ElementsAre("闲坐"));

    Tap("闲坐");
    TapThroughStories();
    EXPECT_THAT(Tasks(), IsEmpty());
    EXPECT_TRUE(window.Find("NothingToDo"));
    Shot("PlaceEmpty");
}

TEST_F(BuildingScreens, TheTowerIsEnteredOnceAYearAndThenShowsNothingOfTheLastRealm) {
    Visit(Tower, 6);
    EXPECT_THAT(Places(), ElementsAre("畜生道", "饿鬼道"));
    Tap("畜生道");
    // Set while the panel is already open, so the price has to be checked at the moment of the
    // tap.
    Energy() = BeastRealmCost() - 1;
    Tap("进入");
    EXPECT_TRUE(window.Shows("体力不足无法进入"));
    Energy() = BeastRealmCost();
    Tap("进入");
    EXPECT_TRUE(IsOpen<DungeonView>());
    EXPECT_FALSE(IsOpen<BuildingView>() || IsOpen<SubBuildingView>());

    Send<ExitDungeonCommand>(IAdventure::ExitByEscape);
    app.Advance(3);
    Visit(Tower, 6);
    // The other realm is tapped in the same year: one entry uses up the whole tower, not just the
    // realm that was visited.
    Tap("饿鬼道");
    EXPECT_THAT(Tasks(), IsEmpty());
    EXPECT_EQ(TextOf("Panel/Name"), "");
    EXPECT_FALSE(window.Shows(Config().Dungeon.Get(BeastRealm).Desc));
    EXPECT_TRUE(window.Find("TowerUsed"));
    Shot("TowerUsed");
}

TEST_F(BuildingScreens, ASweepPacksItsLootAndEndsOnTheMap) {
    CompletePerfectly(BeastRealm);
    Visit(Tower, 2);
    const std::size_t packed = Model<PackageModel>().Equipments().size();
    Tap("畜生道");
    Energy() = BeastRealmCost() - 1;
    Tap("扫荡");
    EXPECT_TRUE(window.Shows("体力不足无法扫荡"));
    Energy() = BeastRealmCost();
    Tap("扫荡");
    EXPECT_EQ(Energy(), 0);
    EXPECT_FALSE(IsOpen<SubBuildingView>());
    Tap("BtnConfirm");
    // Compared only for growth, so the test does not depend on how many pieces the sweep yields.
    EXPECT_GT(Model<PackageModel>().Equipments().size(), packed);
    EXPECT_THAT(UI().SortedViews(), ElementsAre(UI().GetSingletonView<MainView>()));
}

TEST_F(BuildingScreens, TheSealOffersThisYearsPageOnlyWhileItsDemonIsLoose) {
    Visit(Tower, 10);
    Tap("畜生道");
    Tap("BuildingView/BtnClose");
    Visit(DemonSeal, 10);
    EXPECT_THAT(Places(), ElementsAre("水年残页"));
    Shot("Building8");

    // The tower's side panel is cached by now, and must not take this entry for its own.
    Model<NewComerModel>().SetNewComerStatus(true);
    // Listening has to start before the tap. The reference fills as events arrive, so it can be
    // checked afterwards.
    const auto& guidance = Heard<ShowMainViewGuidanceEvent>();
    Tap("水年残页");
    EXPECT_TRUE(IsOpen<DungeonView>());
    EXPECT_FALSE(IsOpen<BuildingView>());
    EXPECT_THAT(guidance, IsEmpty());

    Send<ExitDungeonCommand>(IAdventure::ExitByEscape);
    // The year is still 10, so it is the change of stage, not of year, that takes the page away.
    World().SetStage(WorldStage::FreeMove);
    Visit(DemonSeal, 10);
    EXPECT_THAT(Places(), IsEmpty());
}

} // namespace
} // namespace Qingya::View
