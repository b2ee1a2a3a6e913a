/*
 * Checks the opening pages, the guides for a newcomer and the choice and pages of the ending.
 * Commands drive the systems, and results are read from the models, from recorded events or by
 * asking a system for its next row. Such a request moves on by one row and returns null at the
 * end, so the number of calls matters.
 */
#include "adventure/tribulation/DuJieModel.h"
#include "game/guidance/Commands.h"
#include "game/guidance/Events.h"
#include "game/plots/Commands.h"
#include "game/plots/EndPlotSystem.h"
#include "game/plots/StartPlotModel.h"
#include "game/plots/StartPlotSystem.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;

using Opening = GameTest;
using Ending = GameTest;

TEST_F(Opening, IsGroupedIntoPagesInTableOrder) {
    Start(SmallTables(
        {{"PlotStart", R"([{"ID": 3, "PageNum": 1}, {"ID": 2, "PageNum": 2}, {"ID": 1, "PageNum": 1}])"}}));
    const auto& rows = Config().PlotStart;
    // Both rows belong to page 1 and keep their place in the table, 3 before 1, not the order of
    // their IDs. The pointers must lead to the loaded rows themselves, not to copies.
    EXPECT_THAT(*System<StartPlotSystem>().GetStartPlotByPageNum(1), ElementsAre(&rows[3], &rows[1]));
    EXPECT_EQ(System<StartPlotSystem>().GetStartPlotByPageNum(3), nullptr);
}

TEST_F(Opening, MakesANewcomerWhoGetsEachGuideOnce) {
    using enum cfg::NewPeopleGuidanceType;
    Start(SmallTables({{"NewPeopleHelp", R"([{"Id": 5, "GuidanceType": "MainGame"},
        {"Id": 4, "GuidanceType": "FuBen"}, {"Id": 3, "GuidanceType": "MainGame"}])"}}));
    const auto guidesShown = [] {
        const auto& ofMainScreen = Heard<ShowMainViewGuidanceEvent>();
        const auto& ofDungeons = Heard<ShowDungeonGuidanceEvent>();
        // Two visits, so that a guide shown a second time would raise the count.
        for (int visit = 0; visit < 2; ++visit) {
            Send<MainViewGuidanceCommand>();
            Send<GuidedCompletionCommand>();
            Send<DungeonGuidanceCommand>();
        }
        return std::vector{ofMainScreen.size(), ofDungeons.size()};
    };
    // Before the opening has been watched the player is not a newcomer, and no guide appears.
    EXPECT_THAT(guidesShown(), ElementsAre(0, 0));

    Send<StartPlotCommand>(true);
    Restart();
    EXPECT_TRUE(Model<StartPlotModel>().IsWatched());
    EXPECT_THAT(guidesShown(), ElementsAre(1, 1));
    EXPECT_FALSE(Model<NewComerModel>().IsNewComer());

    auto& guides = System<NewComerSystem>();
    // The two kinds advance separately: asking for FuBen between the MainGame calls does not skip
    // row 3.
    EXPECT_EQ(guides.GetCurrGuidance(MainGame)->Id, 5);
    EXPECT_EQ(guides.GetCurrGuidance(FuBen)->Id, 4);
    EXPECT_EQ(guides.GetCurrGuidance(MainGame)->Id, 3);
    EXPECT_EQ(guides.GetCurrGuidance(MainGame), nullptr);

    Restart();
    // Watching the opening again after the guides are done must not make a newcomer a second time.
    Send<StartPlotCommand>(true);
    EXPECT_THAT(guidesShown(), ElementsAre(0, 0));
}

TEST_F(Ending, FollowsFromFavourAndCultivation) {
    using enum cfg::EndPlotType;
    Start();
    // The limits are 15 favour levels and cultivation level 6. Both reached gives One, neither
    // Two, cultivation alone Three, favour alone Four.
    const std::tuple<int, int, cfg::EndPlotType> cases[] = {
        {15, 6, One}, {14, 5, Two}, {14, 6, Three}, {15, 5, Four}};
    for (const auto& [favour, level, type] : cases) {
        StartLife();
        // The levels are split between two partners, so the ending must go by their sum: 5 + 10 =
        // 15.
        Friend(1)->FavoriteLevel = 5;
        Friend(3)->FavoriteLevel = favour - 5;
        // Cultivation starts at level 1, so level 6 takes five raises.
        for (int passed = 1; passed < level; ++passed) {
            Model<DuJieModel>().UpLevel();
        }
        Send<StartEndPlotCommand>();
        EXPECT_EQ(System<EndPlotSystem>().GetEndPlotType(), type);
    }
    EXPECT_EQ(System<EndPlotSystem>().GetEndPlot(), nullptr);
}

TEST_F(Ending, HasAPageForEachLivingFriend) {
    Start(SmallTables({{"PlotEnd", R"([
        {"ID": 1, "Stage": "Common", "PlotCondition": ["One", "Two"]},
        {"ID": 2, "Stage": "End", "PlotCondition": ["One"]}, {"ID": 3, "Stage": "End", "PlotCondition": ["Two"]},
        {"ID": 4, "Stage": "Partner", "PartnerID": 1, "PlotCondition": ["Two"]},
        {"ID": 5, "Stage": "Partner", "PartnerID": 2, "PlotCondition": ["Two"]},
        {"ID": 6, "Stage": "Partner", "PartnerID": 3, "PlotCondition": ["Two"]},
        {"ID": 7, "Stage": "Partner", "PlotCondition": ["Two"]},
        {"ID": 8, "Stage": "Start", "PlotCondition": ["Three"]}, {"ID": 9, "Stage": "Start", "PlotCondition": ["Two"]}])"}}));
    StartLife();
    Befriend(1);
    Befriend(3);
    Model<PartnersModel>().PartnerDead(3);

    auto& ending = System<EndPlotSystem>();
    // Starting the ending again must go back to the first page, or the second reading would come
    // out empty.
    for (int reading = 0; reading < 2; ++reading) {
        Send<StartEndPlotCommand>();
        std::vector<int> pages;
        while (const auto* page = ending.GetCurrPlot()) {
            pages.push_back(page->ID);
        }
        // Favour and cultivation are low, so the ending is Two. Partner 2 is no friend, partner 3
        // is dead and row 7 names no partner, which leaves row 4 of the partner pages. Row 3 is
        // not read as a page; GetEndPlot returns it.
        EXPECT_THAT(pages, ElementsAre(1, 4, 9));
    }
    EXPECT_EQ(ending.GetEndPlot()->ID, 3);
}

} // namespace
} // namespace Qingya::Testing
