/*
 * Checks the stories of a building: which are offered, what starting one costs, how its steps are
 * chosen and how rewards are paid. The fixture installs a five-row table and starts a life; the
 * tests then begin a story by command and move it on through BuildingPlotSystem, which keeps its
 * progress in the building's plot. The conditions in the table are ones a new life does not meet.
 */
#include "adventure/buildings/BuildingsModel.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/Commands.h"
#include "game/resources/ResModel.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::FieldsAre;

class BuildingPlots : public GameTest {
protected:
    BuildingPlots() {
        Start(SmallTables({{"PlotSubBuilding", R"([
            {"ID": 1, "SubBuildingId": 101, "PlotType": "Start", "Years": [1, 2], "YearTimes": 2,
             "Conds": [{"$type": "CondPeriod", "Level": 9}], "Cost": [{"$type": "CostEnergy", "Num": 5}]},
            {"ID": 2, "Pid": 1, "Conds": [{"$type": "CondPeriod", "Level": 9}]},
            {"ID": 3, "SubBuildingId": 101, "PlotType": "Start", "Years": [2], "YearTimes": 1,
             "Cost": [{"$type": "CostStone", "Num": 3}, {"$type": "CostEnergy", "Num": 50}]},
            {"ID": 4, "SubBuildingId": 101, "PlotType": "Start", "EventType": "SelectAB", "ListEvent": [5]},
            {"ID": 5, "Conds": [{"$type": "CondPeriod", "Level": 9}], "Rewards": [
                {"$type": "RewardAttr", "Type": "LD", "Value": 4}, {"$type": "RewardAttr", "Type": "LD", "Value": -1},
                {"$type": "RewardAttr", "Type": "GG", "Value": 4}]}])"}}));
        StartLife();
    }

    static BuildingPlotSystem& Teller() { return System<BuildingPlotSystem>(); }
    static BuildingPlot& Yard() { return Model<BuildingsModel>().GetBuilding(1).Plot(101); }
    static void Begin(int plotId) { Send<StartBuildingPlotCommand>(1, 101, plotId); }
    static std::vector<int> Offered(int year) {
        const auto offers = Teller().GetSubBuildingPlot(1, 101, year);
        std::vector<int> ids;
        // Throws if there is no list at all, which is a different answer from an empty list.
        for (const auto* row : offers.value()) {
            ids.push_back(row->ID);
        }
        return ids;
    }
};

TEST_F(BuildingPlots, AStoryIsOfferedInItsYearsUntilItHasBeenPlayedEnough) {
    for (int play = 0; play < 2; ++play) {
        EXPECT_THAT(Offered(1), ElementsAre(1));
        Begin(1);
        Begin(1);
        // Row 2 follows row 1 but its condition fails, so the story ends and can be offered again.
        // Row 1 has the same condition, yet it is offered and begun directly.
        EXPECT_EQ(Teller().NextPlot(Yard()), nullptr) << "a step reached by itself must meet its conditions";
    }
    // Two plays at 5 energy each; if all four Begin calls were charged, it would be 10 less.
    EXPECT_EQ(Model<ResModel>().Energy.Value, 10) << "a story under way is not paid for again";
    EXPECT_THAT(Offered(1), ElementsAre());
    // Plays are counted by year, so row 1 is back in year 2 after its two plays in year 1. Row 4
    // has no years and is not offered.
    EXPECT_THAT(Offered(2), ElementsAre(1, 3));
    EXPECT_EQ(Teller().GetSubBuildingPlot(1, 206, 2), std::nullopt);

    Begin(1);
    NextYear();
    EXPECT_EQ(Teller().GetCurrentPlot(Yard()), nullptr);
}

TEST_F(BuildingPlots, AStoryThatCannotBePaidForCostsNothing) {
    const auto& begun = Heard<StartBuildingPlotEvent>();
    Begin(3);
    EXPECT_TRUE(begun.empty());
    // Row 3 asks for 3 stones, which are there, and 50 energy, which is not. All costs must be
    // checked before the first is taken.
    EXPECT_EQ(Model<ResModel>().Stone.Value, 50);
    Begin(1);
    EXPECT_EQ(begun.size(), 1U);
}

TEST_F(BuildingPlots, EachGainButNoLossMayBeDoubled) {
    Begin(4);
    const auto& payouts = Heard<ShowRewardAttrToastEvent>();
    // One roll for each gain: 0.49 doubles the first, 4 to 8, and 0.5 does not double the last.
    // The loss between them uses up no roll.
    app.Rolls().Queue({0.49, 0.5});
    // 2 is not among the choices of row 4, so the story stays where it is.
    EXPECT_EQ(Teller().SelectAB(Yard(), 2)->Id(), 4);
    EXPECT_EQ(Teller().SelectAB(Yard(), 5)->Id(), 5);
    EXPECT_THAT(payouts.at(0).RewardsInfo, ElementsAre(FieldsAre(AttrType::LD, 8, 0, true, false),
                                                       FieldsAre(AttrType::LD, -1, 0, false, false),
                                                       FieldsAre(AttrType::GG, 4, 0, false, false)));
    // The doubled 8 less the loss of 1 adds 7.
    EXPECT_EQ(Final(AttrType::LD), 17);
}

} // namespace
} // namespace Qingya::Testing
