/*
 * Puts achievement tables written in the test through the check at the end of a life, either on
 * death or on finishing. CheckAchieve first lists the rows that are met; unlocking and the popup
 * follow a frame later. What is unlocked outlasts the life and goes into the save, and the number
 * unlocked sets a level with a bonus of its own.
 */
#include "game/achievements/AchieveModel.h"
#include "game/achievements/AchieveSystem.h"
#include "game/achievements/Events.h"
#include "game/afterlife/HeavenSystem.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::Pair;

class Achievements : public GameTest {
protected:
    static AchieveSystem& Book() { return System<AchieveSystem>(); }
    static void See(int plot) { Velk::TypeEventSystem::Global().Send(RecordPlotEvent{plot}); }
};

TEST_F(Achievements, EachKindOfConditionIsJudgedAtTheEndsThatItAppliesTo) {
    // Says which end of a life meets the row: neither, finishing only, both, or death only.
    enum Outcome { Never, OnFinish, Always, OnDeathOnly };
    const std::string seen = R"({"$type": "ConTypeTriggerPlot", "PlotId": [404, 5]})";
    const std::string strong = R"({"$type": "ConTypeAttrSingle", "Type": "LD", "Value": 10})";
    const std::string mighty = R"({"$type": "ConTypeAttrSingle", "Type": "LD", "Value": 11})";
    // Order matters when conditions are combined. On death, with the plot first, the missed 11 is
    // passed over and the row is met; with the attribute first the row fails although the plot was
    // seen. ConTypeTriggerPlot is content with one seen plot, so 404 and 5 will do but a missing
    // list will not. ConTypeMTriggerPlot wants them all, so a missing list is met. ConTypeXuemai
    // and ConTypeTeam compare exactly: 2 passes and 1 does not.
    const std::pair<std::string, Outcome> cases[] = {
        {"", Never},
        {seen, Always},
        {strong, OnFinish},
        {seen + "," + mighty, OnDeathOnly},
        {strong + "," + seen, OnFinish},
        {mighty + "," + seen, Never},
        {R"({"$type": "ConTypeTriggerPlot"})", Never},
        {R"({"$type": "ConTypeMTriggerPlot"})", Always},
        {R"({"$type": "ConTypeMTriggerPlot", "MplotId": [5, 404]})", Never},
        {R"({"$type": "ConTypeReincarnation", "Num": 1})", Always},
        {R"({"$type": "ConTypeReincarnation", "Num": 2})", Never},
        {R"({"$type": "ConTypePeriod", "GamePeriod": 1})", OnFinish},
        {R"({"$type": "ConTypePeriod", "GamePeriod": 0})", Never},
        {R"({"$type": "ConTypeLevelDifficulty", "GameLevel": 0})", OnFinish},
        {R"({"$type": "ConTypeLevelDifficulty", "GameLevel": 2})", Never},
        {R"({"$type": "ConTypeXuemai", "Type": "NU", "Value": 2})", OnFinish},
        {R"({"$type": "ConTypeXuemai", "Type": "A", "Value": 2})", OnFinish},
        {R"({"$type": "ConTypeXuemai", "Type": "A", "Value": 1})", Never},
        {R"({"$type": "ConTypeXuemai", "Type": "SS", "Value": 0})", Never},
        {R"({"$type": "ConTypeTeam", "TeamNum": 2})", OnFinish},
        {R"({"$type": "ConTypeTeam", "TeamNum": 1})", Never},
        {R"({"$type": "ConTypePanter", "PartnerId": 1, "Favorability": 1})", OnFinish},
        {R"({"$type": "ConTypePanter", "PartnerId": 1, "Favorability": 2})", Never},
        {R"({"$type": "ConTypePanter", "PartnerId": 3, "Favorability": 0})", Never},
    };
    std::vector<TableSource> rows;
    for (const auto& [conditions, outcome] : cases) {
        // The size is read before the row is added, so IDs run from 0 in step with the cases, and
        // the loop below can count id upward beside them.
        rows.push_back({"Achievements",
                        fmt::format(R"([{{"ID": {}, "AchieveConType": [{}]}}])", rows.size(), conditions)});
    }
    Start(SmallTables(rows));
    StartLife({1001, 1002, 1024});
    System<HeavenSystem>().CalLunHuiNum();
    Befriend(1);
    Model<PartnersModel>().PartnerDead(3);

    for (const bool isPass : {false, true}) {
        Book().initEachGame();
        See(5);
        // The met rows are listed before the first wait. Stopping here keeps them from being
        // unlocked, so the finishing pass judges the same rows afresh.
        Detach(App(), Book().CheckAchieve(isPass)).Stop();
        for (int id = 0; const auto& [conditions, outcome] : cases) {
            const bool isMet = outcome == Always || outcome == (isPass ? OnFinish : OnDeathOnly);
            EXPECT_EQ(std::ranges::count(Model<AchieveModel>().ListPopupAchieve, id++), isMet ? 1 : 0)
                << conditions << (isPass ? " on finishing" : " on death");
        }
    }
}

TEST_F(Achievements, AreUnlockedAFrameLaterAndPaidOnceHoweverOftenTheyAreShown) {
    Start(SmallTables({{"Achievements", R"([{"ID": 1, "RewardToDaoJu": [{"Id": 1, "Num": 100}],
        "RewardHeadPortrait": "Head_2", "AchieveConType": [{"$type": "ConTypeTriggerPlot", "PlotId": [5]}]}])"}}));
    StartLife();
    See(5);
    // The seen plot has to survive saving and loading, since the check comes afterwards.
    SaveAndContinue();
    int popups = 0;
    Velk::TypeEventSystem::Global().Register<AchievePopupEvent>([&](const auto&) { ++popups; });

    Detach(App(), Book().CheckAchieve(false));
    EXPECT_FALSE(Model<AchieveModel>().IsHasAchieveById(1));
    app.Step();
    EXPECT_EQ(popups, 1);
    for (int showing = 0; showing < 2; ++showing) {
        const auto shown = Book().GetFristUnLockAchieveDatas();
        EXPECT_TRUE(shown.size() == 1 && shown[0].frist);
    }

    StartLife();
    See(5);
    app.Await(Book().CheckAchieve(true));
    EXPECT_EQ(popups, 1);
    // A second payment for the same achievement would make this 200.
    EXPECT_EQ(Soul(), 100);
    EXPECT_EQ(Hero().GetIcon(), "Head_2");
    EXPECT_EQ(
        ReadSave("AchieveSaveData"),
        R"({"AchieveUnLockList":[1],"ListHeadPortrait":["Head_1","Head_2"],"CurrShowHeadPortrait":"Head_2"})");
}

TEST_F(Achievements, TheirNumberEarnsALevel) {
    Start(SmallTables({
        {"AchieveLevel", R"([{"ID": 1, "NeedNum": 2, "Effect": 25}, {"ID": 2, "NeedNum": 3, "Effect": 50}])"},
        {"Achievements", R"([{"ID": 1, "Group": 1}, {"ID": 2, "Group": 2}, {"ID": 3, "Group": 1}])"},
    }));
    const std::tuple<int, int, float> cases[] = {{0, 2, 0}, {1, 3, 0.25F}, {2, 3, 0.5F}};
    for (int unlocked = 0; const auto& [level, goal, effect] : cases) {
        // The lists are {1, 1}, {1, 2} and {1, 3}: a repeated 1 counts once, so the totals are 1,
        // 2 and 3. Below the last level the goal is the next level's NeedNum; at the last it stays
        // 3.
        Model<AchieveModel>().AddUnLockAchieveByList({1, ++unlocked});
        EXPECT_EQ(Book().GetCurAchieveLevel(), level);
        EXPECT_THAT(Book().GetCurProgressByLevel(level), Pair(unlocked, goal));
        EXPECT_EQ(Book().GetCurAchieveLevelEffect(), effect);
    }
    EXPECT_EQ(Book().GetAchieveData(AchieveSystem::AllGroups).size(), 3U);
    EXPECT_THAT(Book().GetListByType(1), ElementsAre(&Config().Achievements[1], &Config().Achievements[3]));
}

} // namespace
} // namespace Qingya::Testing
