/*
 * Checks the rules by which a story step may be entered, paid for, rewarded and followed. Each
 * test writes its own rows for the world's table, starts a life on them through Live, and puts
 * questions to the WorldPlotSystem about single steps. The ids in the rows tie the steps together:
 * Pid names parents, ListEvent names options. A step that cannot be found or reached is compared
 * as id 0.
 */
#include "game/items/PackageModel.h"
#include "game/plots/PlotTempItemModel.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/resources/ResModel.h"
#include "support/game/GameTest.h"

#include <set>

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::FieldsAre;

// What all stories share, tried on rows of the world's table. The character has 10 LD, 50 stones, 20 energy.
class PlotRules : public GameTest {
protected:
    // Start must come first, since the life is begun on the tables that it loads.
    void Live(const std::string& rows, std::vector<int> bloods = {}) {
        Start(SmallTables({{"PlotWorld", rows}}));
        StartLife(std::move(bloods));
    }
    static WorldPlotSystem& Rules() { return System<WorldPlotSystem>(); }
    // The pointer is dereferenced unchecked, so a test may only ask for ids that are in its own
    // rows.
    static const IPlotNode& Step(int id) { return *Rules().GetWorldPlotNodeByID(id); }
    // No row here has the id 0, so 0 can stand for no step at all.
    static int IdOf(const IPlotNode* step) { return step ? step->Id() : 0; }
};

TEST_F(PlotRules, AStepNeedsEveryConditionAndEveryCost) {
    Live(R"([
        {"ID": 1, "Conds": [{"$type": "CondAttr", "Type": "LD", "Value": 10}, {"$type": "CondBlood", "BloodId": 1001},
                            {"$type": "CondPeriod", "Level": 1}, {"$type": "CondPrePlot", "Id": 9}],
         "Cost": [{"$type": "CostStone", "Num": 50}, {"$type": "CostEnergy", "Num": 20}]},
        {"ID": 2, "Conds": [{"$type": "CondPeriod", "Level": 1}, {"$type": "CondAttr", "Type": "LD", "Value": 10.5}]},
        {"ID": 3, "Conds": [{"$type": "CondBlood", "BloodId": 1002}]},
        {"ID": 4, "Conds": [{"$type": "CondPeriod", "Level": 2}]},
        {"ID": 5, "Conds": [{"$type": "CondPrePlot", "Id": 1}]},
        {"ID": 6, "Conds": [{"$type": "CondPrePlot", "Id": 9}, {"$type": "CondPrePlot", "Id": 9}]},
        {"ID": 7, "Cost": [{"$type": "CostStone", "Num": 5}, {"$type": "CostEnergy", "Num": 21}]},
        {"ID": 8, "Cost": [{"$type": "CostStone", "Num": 30}, {"$type": "CostStone", "Num": 30}]},
        {"ID": 9, "Year": 1, "PlotType": "Start"}])",
         {1001});
    // Hearing the year tells row 9, which row 1 has as its prerequisite. The other amounts of row
    // 1 are exact: LD 10 of 10, 50 stones of 50, 20 energy of 20.
    HearYearsPlots();
    EXPECT_TRUE(Rules().CanRunPlot(Step(1)));
    // Each of these rows falls short. Row 2 asks for 10.5 LD of 10, and row 8 costs 30 + 30 = 60
    // stones although either half alone could be paid. Row 6 names step 9 twice and is refused,
    // while row 1 names it once and passes.
    for (int id = 2; id <= 8; ++id) {
        EXPECT_FALSE(Rules().CanRunPlot(Step(id))) << id;
    }

    const auto& resources = Model<ResModel>();
    // The 5 stones of row 7 could be paid but its 21 energy could not, so the whole cost has to be
    // checked before the first part is taken.
    EXPECT_FALSE(Rules().DoCost(Step(7)));
    EXPECT_FALSE(Rules().DoCost(Step(8)));
    EXPECT_EQ(resources.Stone.Value, 50) << "a refusal takes nothing";
    EXPECT_TRUE(Rules().DoCost(Step(1)));
    EXPECT_EQ(resources.Stone.Value, 0);
    EXPECT_EQ(resources.Energy.Value, 0);
}

TEST_F(PlotRules, RewardsAreGrantedAnnouncedAndNotedForThePopup) {
    Live(R"([{"ID": 1, "Rewards": [
        {"$type": "RewardAttr", "Type": "WW", "Value": 12.5}, {"$type": "RewardStone", "Num": 3},
        {"$type": "RewardEnergy", "Num": -30}, {"$type": "RewardAttr", "Type": "LD", "Value": 4},
        {"$type": "RewardItem", "Id": 21, "Num": 3}, {"$type": "RewardItem", "Id": 510},
        {"$type": "RewardItem", "Id": 1, "Num": 5}]}, {"ID": 2}])",
         {1002});
    const auto& amounts = Heard<ShowRewardStoneOrEnergyEvent>();
    const auto& attrs = Heard<ShowRewardAttrToastEvent>();
    const auto& noted = Model<PlotTempItemModel>();

    Rules().DoReword(Step(1));
    // The row names 3 stones but 28 are announced, 25 more, which is twice the 12.5 WW granted
    // just before. The energy event carries the full -30 even though only 20 is held.
    EXPECT_THAT(amounts, ElementsAre(FieldsAre(cfg::PlotRewardType::Stone, 28),
                                     FieldsAre(cfg::PlotRewardType::Energy, -30)));
    // The third field is the bloodline's extra: LD gets 4 + 3, so 10 becomes 17 below, while WW
    // gets none.
    EXPECT_THAT(attrs.at(0).RewardsInfo, ElementsAre(FieldsAre(AttrType::WW, 12.5F, 0, false, false),
                                                     FieldsAre(AttrType::LD, 4, 3, false, true)));
    EXPECT_EQ(Model<ResModel>().Stone.Value, 78);
    EXPECT_EQ(Final(AttrType::LD), 17);
    EXPECT_EQ(Final(AttrType::QX), 18);
    EXPECT_EQ(Soul(), 0) << "only equipment and treasures are given";
    // The row asks for three of item 21, yet one piece of equipment arrives and is noted with a
    // count of 1.
    ASSERT_EQ(Model<PackageModel>().Equipments().size(), 1U);
    EXPECT_THAT(*noted.GetEquipsById(1), ElementsAre(FieldsAre(Model<PackageModel>().Equipments()[0], 1)));
    EXPECT_THAT(*noted.GetItemsById(1), ElementsAre(FieldsAre(510, 1)));

    // The notes last only until the next step is rewarded. A step with no rewards still clears
    // them and still sends a toast event, with an empty list.
    Rules().DoReword(Step(2));
    EXPECT_TRUE(attrs.at(1).RewardsInfo.empty());
    EXPECT_EQ(noted.GetEquipsById(1), nullptr);
    EXPECT_EQ(noted.GetItemsById(2), nullptr);
}

TEST_F(PlotRules, ChildrenAreThoseThatNameTheParentAndThenItsOptions) {
    Live(
        R"([{"ID": 1, "EventType": "SelectAB", "ListEvent": [2, 3, 404]}, {"ID": 2}, {"ID": 3, "Pid": [1, 404]},
             {"ID": 4, "Pid": [1, 1]}, {"ID": 5, "Pid": [1], "PlotType": "Random"}, {"ID": 6, "ListEvent": [2]}])");
    std::vector<int> children;
    std::ranges::transform(Step(1).GetNext(), std::back_inserter(children), IdOf);
    // Rows 3 and 4 name the parent, and 4 comes twice because its Pid lists 1 twice. Row 5 is
    // Random and left out. Of the options only 2 is added: 3 is there already and 404 has no row.
    EXPECT_THAT(children, ElementsAre(3, 4, 4, 2));
    // An option list counts only on a step whose EventType uses one, and row 6 has none.
    EXPECT_TRUE(Step(6).GetNext().empty());
}

TEST_F(PlotRules, EachKindOfStepFindsItsOwnWayOn) {
    Live(R"([
        {"ID": 1}, {"ID": 2, "EventType": "Union", "ListEvent": [11, 13]},
        {"ID": 3, "EventType": "SelectByAttrSingle", "ListEvent": [13, 14], "AttrSingleNeed": {"Type": "LD", "Value": 10}},
        {"ID": 4, "EventType": "SelectByAttrSingle", "ListEvent": [13, 14], "AttrSingleNeed": {"Type": "LD", "Value": 11}},
        {"ID": 5, "EventType": "SelectByAttrSingle", "ListEvent": [14]},
        {"ID": 11, "Pid": [1]}, {"ID": 12, "Pid": [1, 2]},
        {"ID": 13, "Pid": [1], "Cost": [{"$type": "CostStone", "Num": 51}]}, {"ID": 14}])");
    // Row 1 draws among its children but skips 13, whose 51 stones are one too many. Row 2 draws
    // from its list alone, so its child 12 is not reached. Row 3 meets its need and goes to the
    // first option even though 13 is too dear; row 4 misses by one and takes the second.
    const std::pair<int, std::set<int>> cases[] = {{1, {11, 12}}, {2, {11}}, {3, {13}},
                                                   {4, {14}},     {5, {0}},  {14, {0}}};
    for (const auto& [parent, expected] : cases) {
        std::set<int> reached;
        // The next step of row 1 is drawn at random, so many draws are gathered into a set to see
        // both 11 and 12.
        for (int draw = 0; draw < 30; ++draw) {
            reached.insert(IdOf(Rules().GetNextPlot(&Step(parent))));
        }
        EXPECT_EQ(reached, expected) << parent;
    }
}

TEST_F(PlotRules, OnlyListedChoicesAreOpenAndTheFirstMayNeedAnAttribute) {
    Live(R"([
        {"ID": 1, "EventType": "SelectA", "ListEvent": [7]}, {"ID": 2, "EventType": "Union", "ListEvent": [7]},
        {"ID": 3, "EventType": "SelectByAttr", "ListEvent": [7, 8], "AttrSingleNeed": {"Type": "LD", "Value": 10}},
        {"ID": 4, "EventType": "SelectByAttr", "ListEvent": [7, 8], "AttrSingleNeed": {"Type": "LD", "Value": 11}},
        {"ID": 5, "EventType": "SelectByAttr", "ListEvent": [7, 8]}, {"ID": 7}, {"ID": 8, "Pid": [1]}])");
    // Being a child is not enough: 8 names row 1 as its parent but is not listed there, so it is
    // refused. Union lists 7 but is no question. With LD 10, a need of 10 opens the first choice
    // and a need of 11 closes it while the second stays open. Without a stated need the first
    // stays closed.
    const std::tuple<int, int, bool> cases[] = {{1, 7, true},  {1, 8, false}, {2, 7, false}, {3, 7, true},
                                                {4, 7, false}, {4, 8, true},  {5, 7, false}};
    for (const auto& [parent, choice, isOpen] : cases) {
        EXPECT_EQ(IdOf(Rules().GetSelectPlot(&Step(parent), choice)), isOpen ? choice : 0) << parent;
    }
}

} // namespace
} // namespace Qingya::Testing
