/*
 * Follows the world's yearly stories through a whole life: which are told, in what order, and how
 * they are kept for the rumours and in the save. Live puts the given rows into the world's table
 * and starts a life. GrowSuddenly sends the event that gives partners a tale that year,
 * HearYearsPlots plays the year out, and Rumours reads back the texts of a year already told. The
 * WorldPlotModel carries the state between these calls and from one year to the next.
 */
#include "game/achievements/AchieveModel.h"
#include "game/partners/Events.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/resources/ResModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/WorldSystem.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::HasSubstr;

class WorldPlots : public GameTest {
protected:
    void Live(const std::string& rows) {
        Start(SmallTables({{"PlotWorld", rows}}));
        StartLife();
    }
    static WorldPlotSystem& Teller() { return System<WorldPlotSystem>(); }
    // The names are the partners that the tales will be about, and must be sent before the year is
    // heard.
    static void GrowSuddenly(std::vector<std::string> names) {
        Game().SendEvent(YearAttrGrowCritEvents{std::move(names)});
    }
    static std::vector<std::string> Rumours(int year) {
        std::vector<std::string> texts;
        // A year without a history has no list at all, which counts here as an empty one.
        for (const auto* step :
             Teller().GetPlotsWorldCfgByYear(year).value_or(std::vector<const IPlotNode*>())) {
            texts.push_back(step->Content());
        }
        return texts;
    }
};

TEST_F(WorldPlots, AYearTellsItsMainStoryARandomOneAndThenThePartners) {
    Live(R"([
        {"ID": 20, "Year": 1, "PlotType": "Random", "Content": "偶遇"},
        {"ID": 9, "Year": 1, "PlotType": "Start", "Conds": [{"$type": "CondPeriod", "Level": 5}]},
        {"ID": 10, "Year": 1, "PlotType": "Start", "Content": "入门"},
        {"ID": 10103, "Year": 1, "Pid": [10], "Content": "传功"},
        {"ID": 30, "PlotType": "PartnerAttr", "Content": "{0}顿悟{1}", "Cost": [{"$type": "CostStone", "Num": 20}]}])");
    const auto& ends = Heard<WorldPlotEndPlotEvent>();
    GrowSuddenly({"乙", "{0}", "丙"});

    // Row 9 needs period 5, so the main story falls to 10 and its child 10103. Each tale then
    // costs 20 stones: 50 leaves 30, then 10, which does not pay for the third name.
    EXPECT_THAT(HearYearsPlots(), ElementsAre(10, 10103, 20, 30, 30)) << "the third tale is too dear";
    // The name is put in for {0} once. A partner called "{0}" is therefore not replaced again, and
    // {1} stays as written.
    EXPECT_THAT(Rumours(1), ElementsAre("入门", "传功", "偶遇", "乙顿悟{1}", "{0}顿悟{1}"));
    EXPECT_THAT(Model<AchieveModel>().plots, ElementsAre(10, 10103, 20, 30));
    // None of the rows lists a reward, so this change comes with the telling itself.
    EXPECT_EQ(Hero().Xinfa, 2);

    EXPECT_THAT(HearYearsPlots(), ElementsAre());
    // Asking again after the end gives null and must not send the end event a second time.
    EXPECT_EQ(Teller().NextPlot(Model<WorldPlotModel>()), nullptr);
    EXPECT_EQ(ends.size(), 1U);
}

TEST_F(WorldPlots, ARefusedChoiceLeavesTheStepAsItWas) {
    Live(R"([{"ID": 1, "Year": 1, "PlotType": "Start", "EventType": "SelectAB", "ListEvent": [2, 3],
              "Rewards": [{"$type": "RewardStone", "Num": 1}]},
             {"ID": 2, "Year": 1, "Cost": [{"$type": "CostStone", "Num": 5}, {"$type": "CostEnergy", "Num": 99}]},
             {"ID": 3, "Year": 1}])");
    auto& model = Model<WorldPlotModel>();
    const IPlotNode* question = Teller().GetCurrentPlot(model);
    // Choice 2 could pay its 5 stones but not its 99 energy, and 404 is not on the list. Both give
    // back the question itself.
    EXPECT_EQ(Teller().SelectNextPlot(model, 2), question);
    EXPECT_EQ(Teller().SelectNextPlot(model, 404), question);
    EXPECT_EQ(Teller().GetCurrentPlot(model), question);
    // 50 stones and the question's reward of 1, granted once: the refused choices neither took the
    // 5 nor paid the reward again.
    EXPECT_EQ(Model<ResModel>().Stone.Value, 51);
    EXPECT_EQ(Teller().SelectNextPlot(model, 3)->Id(), 3);
}

TEST_F(WorldPlots, AnOpeningThatCanNoLongerBeEnteredNeverStallsTheYear) {
    Live(R"([{"ID": 1, "Year": 1, "PlotType": "Start", "Cost": [{"$type": "CostStone", "Num": 30}]},
             {"ID": 2, "Year": 1, "PlotType": "Random", "Cost": [{"$type": "CostStone", "Num": 10}]}])");
    // With 40 stones the main story leaves 10, just enough for the random one. With 30 it leaves
    // none, so 2 cannot be entered and the hearing reports 1 again. With 10 only the random story
    // opens, and with 0 nothing does.
    const std::pair<int, std::vector<int>> cases[] = {{40, {1, 2}}, {30, {1, 1}}, {10, {2}}, {0, {}}};
    for (const auto& [stones, shown] : cases) {
        // Every case needs a life of its own, because a year that has been heard has nothing more
        // to tell.
        StartLife();
        Model<ResModel>().Stone.Value = stones;
        EXPECT_EQ(HearYearsPlots(), shown) << stones;
        EXPECT_TRUE(System<WorldSystem>().IsCanToNextYear()) << stones;
    }
}

TEST_F(WorldPlots, AContinuedLifeRemembersItsPastAndHearsTheSameYearAgain) {
    Live(R"([{"ID": 1, "Year": 2, "PlotType": "Start", "Content": "旧事"},
             {"ID": 2, "Year": 3, "PlotType": "Random"}, {"ID": 3, "Year": 3, "PlotType": "Random"},
             {"ID": 4, "Year": 3, "PlotType": "Random"}, {"ID": 5, "Year": 3, "PlotType": "Random"},
             {"ID": 30, "PlotType": "PartnerAttr", "Content": "{0}顿悟"}])");
    for (const char* name : {"甲", "乙"}) {
        GrowSuddenly({name});
        HearYearsPlots();
        NextYear();
    }
    GrowSuddenly({"丙", "甲"});
    // Year 3 is saved before it is heard, so its two tales are still waiting under their names,
    // while years 1 and 2 are already history.
    System<GameStorageSystem>().SaveData();
    const std::string saved = ReadSave(GameStorageSystem::FileName);
    EXPECT_THAT(saved,
                HasSubstr(R"("YearPlotHistory":{"1":[],"2":[1]},"_yearPartnerRandomKVP":{"丙":30,"甲":30},)"
                          R"("_yearPartnerPlotsHistory":{"1":[{"ID":30,"name":"甲"}],)"));
    const auto firstTelling = HearYearsPlots();

    // Four random rows fit year 3. If each continued life drew evenly afresh, three repeats of the
    // first telling would come by chance only once in 64.
    for (int time = 0; time < 3; ++time) {
        Continue();
        // Continue has loaded the record already. Loading it again must replace the state, or the
        // histories would double and the next save would differ.
        System<GameStorageSystem>().UseData();
        System<GameStorageSystem>().SaveData();
        EXPECT_EQ(ReadSave(GameStorageSystem::FileName), saved);
        EXPECT_THAT(Rumours(2), ElementsAre("旧事", "乙顿悟"));
        EXPECT_EQ(HearYearsPlots(), firstTelling);
    }

    // The next Continue uses these tables, which lack the rows that the saved history names. Those
    // entries are passed over, and the year can still be ended.
    tables = SmallTables();
    Continue();
    EXPECT_THAT(Rumours(2), ElementsAre());
    EXPECT_THAT(HearYearsPlots(), ElementsAre());
    EXPECT_TRUE(System<WorldSystem>().IsCanToNextYear());
}

TEST_F(WorldPlots, RumoursTurnToTheNearestYearWithSomethingToShow) {
    Live(
        R"([{"ID": 2, "Year": 2, "PlotType": "Start", "Content": "有事"}, {"ID": 3, "Year": 3, "PlotType": "Start"},
             {"ID": 30, "PlotType": "PartnerAttr", "Content": "{0}顿悟"}])");
    EXPECT_EQ(Teller().GetCanShowPlotYear(1), 1);
    for (int year = 1; year <= 5; ++year) {
        // Year 4 has no row, only this partner's tale. Year 3 has a row but no text to show.
        if (year == 4) {
            GrowSuddenly({"甲"});
        }
        HearYearsPlots();
        NextYear();
    }
    EXPECT_EQ(Teller().GetCanShowPlotYear(1), 2);
    // Years 2 and 4 are equally near to 3, and the earlier one is taken.
    EXPECT_EQ(Teller().GetCanShowPlotYear(3), 2);
    EXPECT_EQ(Teller().GetCanShowPlotYear(6), 4) << "a tale's row has no year of its own";
    EXPECT_EQ(Teller().GetNextCanShowPlotYear(2), 4);
    // With nothing later to turn to, the year asked for is given back, and likewise below with
    // nothing earlier.
    EXPECT_EQ(Teller().GetNextCanShowPlotYear(4), 4);
    EXPECT_EQ(Teller().GetLastCanShowPlotYear(2), 2);
}

} // namespace
} // namespace Qingya::Testing
