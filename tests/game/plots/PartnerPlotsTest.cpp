/*
 * Tests the yearly talks with partners: how one begins, pauses, resumes, asks a question and ends,
 * and what it changes in friendship, team and package. The fixture loads a small plot table and
 * starts a life. Talk then sends the start command and walks the steps until none is left, so the
 * tests compare the ids shown and look at the state afterwards.
 */
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/plots/Commands.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/resources/ResModel.h"
#include "game/team/TeamModel.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;

// Partners 1 and 2 are rivals.
class PartnerPlots : public GameTest {
protected:
    // Row 30 costs 21 energy, one more than a new life has.
    PartnerPlots() {
        Start(SmallTables({{"PlotPartner", R"([
            {"ID": 10, "PartnerId": 1, "PlotType": "Start", "RewardFavorite": 4},
            {"ID": 11, "PartnerId": 1, "Pid": [10], "PlotType": "PartnerPause"},
            {"ID": 12, "PartnerId": 1, "Pid": [11], "PlotType": "Common", "EventType": "SelectA",
             "ListEvent": [13, 14]},
            {"ID": 13, "PartnerId": 1},
            {"ID": 14, "PartnerId": 1, "PlotType": "Common", "EventType": "PartnerDead"},
            {"ID": 15, "PartnerId": 1, "Pid": [14], "RewardFavorite": 5},
            {"ID": 19, "PartnerId": 1, "PlotType": "PartnerHate"},
            {"ID": 30, "PartnerId": 3, "PlotType": "Start", "Cost": [{"$type": "CostEnergy", "Num": 21}]}])"}}));
        StartLife();
    }

    // The steps of this year's talk, given that answer to any question.
    static std::vector<int> Talk(int partnerId, int answer = 13) {
        const PartnerPtr partner = Friend(partnerId);
        auto& teller = System<PartnerPlotSystem>();
        Send<StartPartnerPlotCommand>(partner);
        std::vector<int> shown;
        // A question is answered with the given id, and other steps just advance. Nine steps end
        // the walk, so rows that lead back to themselves fail a test instead of hanging it.
        for (const auto* step = teller.GetCurrentPlot(partner->plot); step && shown.size() < 9;) {
            shown.push_back(step->Id());
            step =
                step->NeedSelect() ? teller.SelectAB(partner->plot, answer) : teller.NextPlot(partner->plot);
        }
        return shown;
    }
};

TEST_F(PartnerPlots, OneTalkAYearTakesUpWhereTheLastPaused) {
    const auto& begun = Heard<StartPartnerPlotEvent>();
    const auto& ended = Heard<PartnerEndTalkPlotEvent>();
    EXPECT_THAT(Talk(1), ElementsAre(10, 11));
    EXPECT_THAT(Talk(1), ElementsAre());
    EXPECT_EQ(Friend(1)->Favorite, 4);
    EXPECT_EQ(begun.size(), 1U);
    EXPECT_EQ(ended.size(), 1U);

    NextYear();
    Continue();
    // The pause at 11 is saved with the partner, so the continued life goes on at 12, the child of
    // 11.
    EXPECT_THAT(Talk(1), ElementsAre(12, 13));
    NextYear();
    EXPECT_THAT(Talk(1), ElementsAre(12, 13)) << "an answer that is not remembered leaves the question open";
    EXPECT_THAT(Friend(1)->plot.PlotHistory, ElementsAre(10, 11, 12, 12));

    NextYear();
    // No row has the id 404, so the talk starts over at 10 instead of staying silent.
    Friend(1)->plot.LastPlotId = 404;
    EXPECT_THAT(Talk(1), ElementsAre(10, 11));
}

TEST_F(PartnerPlots, ATalkThatCannotBeginIsUsedUpAllTheSame) {
    const auto& begun = Heard<StartPartnerPlotEvent>();
    EXPECT_THAT(Talk(2), ElementsAre());
    EXPECT_THAT(Talk(3), ElementsAre());
    // Now 21 energy would pay for row 30, but the refused attempt has already used up this year's
    // talk.
    Model<ResModel>().Energy.AddValue(1);
    EXPECT_THAT(Talk(3), ElementsAre());
    EXPECT_TRUE(begun.empty());
}

TEST_F(PartnerPlots, BefriendingARivalEarnsAColdWord) {
    Befriend(2);
    // Partner 1 has a Start row too, yet with rival 2 befriended the PartnerHate row is told in
    // its place.
    EXPECT_THAT(Talk(1), ElementsAre(19));
}

TEST_F(PartnerPlots, ADeathEmptiesThePlaceAndResetsTheRivals) {
    Befriend(1);
    const auto sword = System<ItemSystem>().GenerateEquipmentByID(21);
    Friend(1)->Equip(sword);
    // Resuming after 11 leads to question 12, where the answer 14 is the death. The sword must
    // come back to the package rather than go with its wearer.
    Friend(1)->plot.LastPlotId = 11;
    Friend(2)->Favorite = 9;
    Friend(2)->plot.LastPlotId = 20;

    EXPECT_THAT(Talk(1, 14), ElementsAre(12, 14, 15));
    EXPECT_EQ(Friend(1), nullptr);
    EXPECT_TRUE(Model<TeamModel>().Members().empty());
    EXPECT_TRUE(Model<PackageModel>().InPackage(sword));
    EXPECT_EQ(Friend(2)->Favorite, 0);
    EXPECT_EQ(Friend(2)->plot.LastPlotId, 0);
}

} // namespace
} // namespace Qingya::Testing
