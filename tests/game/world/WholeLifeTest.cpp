/*
 * Plays whole lives through the real systems, with small tables, to check what a save keeps, what
 * a finished life hands on and what a new life forgets. The first test goes from birth through
 * saving, continuing and the ending into a second life. The others start a life over another
 * without a restart, and keep the save in memory instead of on disk.
 */
#include "game/achievements/AchieveModel.h"
#include "game/achievements/AchieveSystem.h"
#include "game/afterlife/Commands.h"
#include "game/difficulty/DifficultModel.h"
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/plots/Commands.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/roles/MainCharacterSystem.h"
#include "game/storage/GameStorageSystem.h"
#include "game/storage/MemoryGameSave.h"
#include "game/team/TeamModel.h"
#include "game/techniques/SkillSystem.h"
#include "game/upgrades/Commands.h"
#include "game/world/WorldModel.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;

using WholeLife = GameTest;

// Plot 21 depends on plot 11, which shows whether earlier plots are remembered. The achievement
// needs plots 11, 101 and 31 besides a team of two, so it cannot be completed before the third
// year.
std::vector<TableSource> WholeLifeTables() {
    return SmallTables({
        {"PlotWorld", R"([
            {"ID": 11, "Year": 1, "PlotType": "Start", "Content": "入门",
             "Rewards": [{"$type": "RewardItem", "Id": 21}, {"$type": "RewardItem", "Id": 510}]},
            {"ID": 21, "Year": 2, "PlotType": "Start", "Conds": [{"$type": "CondPrePlot", "Id": 11}],
             "Rewards": [{"$type": "RewardAttr", "Type": "LD", "Value": 4}]},
            {"ID": 31, "Year": 3, "PlotType": "Start"}])"},
        {"PlotPartner", R"([{"ID": 101, "PartnerId": 1, "PlotType": "Start", "RewardFavorite": 10}])"},
        {"Achievements", R"([{"ID": 1, "RewardToDaoJu": [{"Id": 1, "Num": 100}],
            "CumulativeEffect": [{"Type": "LD", "Value": 2}],
            "AchieveConType": [{"$type": "ConTypeMTriggerPlot", "MplotId": [11, 101, 31]},
                               {"$type": "ConTypeTeam", "TeamNum": 2}]}])"},
    });
}

TEST_F(WholeLife, IsLivedContinuedCompletedAndStrengthensTheNext) {
    Start(WholeLifeTables());
    StartLife({1002});
    EXPECT_THAT(HearYearsPlots(), ElementsAre(11));
    ASSERT_TRUE(System<ItemSystem>().Equip(Hero(), Model<PackageModel>().Equipments().at(0)));
    System<MainCharacterSystem>().AddXp(120);
    System<SkillSystem>().LearnSkill(Hero(), 1);
    // Partner plot 101 has to be played through here, since the achievement at the end asks for
    // it.
    Send<StartPartnerPlotCommand>(Friend(1));
    System<PartnerPlotSystem>().NextPlot(Friend(1)->plot);
    NextYear();
    EXPECT_THAT(HearYearsPlots(), ElementsAre(21));
    NextYear();

    // Saving what was loaded gives the very same record, so nothing is lost or doubled on the way.
    const std::string saved = ReadSave(GameStorageSystem::FileName);
    Continue();
    System<GameStorageSystem>().SaveData();
    EXPECT_EQ(ReadSave(GameStorageSystem::FileName), saved);
    EXPECT_EQ(Final(AttrType::LD), 17);
    EXPECT_EQ(Final(AttrType::QX), 18);
    EXPECT_EQ(Final(AttrType::ATTKP), 0.25F);
    EXPECT_EQ(Hero().Level, 2);
    EXPECT_EQ(Model<TeamModel>().Members().At(1), Friend(1));
    // Plot 31 is first heard in the continued life, while 11 and 101 must come from the save. The
    // achievement check below needs all three.
    EXPECT_THAT(HearYearsPlots(), ElementsAre(31));

    Send<ShowEndPlotCommand>();
    Send<StartEndPlotCommand>();
    // The check is asynchronous and has to finish before the life is confirmed as over, or its
    // reward could be missing from the sum below.
    app.Await(System<AchieveSystem>().CheckAchieve(true));
    EXPECT_EQ(System<AchieveSystem>().GetFristUnLockAchieveDatas().size(), 1U);
    Send<FinishConfirmCommand>();
    // The achievement's table row gives 100, and finishing the life gives the other 60.
    EXPECT_EQ(Soul(), 100 + 60);
    // The first grade costs 10 of the 160 soul, leaving the 150 seen in the next life.
    Send<TiShengButtomCommand>(AttrType::LD);

    Restart();
    EXPECT_FALSE(System<GameStorageSystem>().CheckHasEffectiveData());
    EXPECT_EQ(Model<DifficultModel>().UnlockedDiff(), 2);
    StartLife();
    // Base 10, 5 from the upgrade and 2 from the achievement's lasting effect. The equal total of
    // 17 before was made up differently, with 4 from plot 21, which must not carry over.
    EXPECT_EQ(Final(AttrType::LD), 10 + 5 + 2);
    EXPECT_EQ(Final(AttrType::QX), 10);
    EXPECT_EQ(Soul(), 150);
    EXPECT_EQ(BloodStones(), 208);
}

TEST_F(WholeLife, StartsFromNothingEvenWithoutARestart) {
    Start(WholeLifeTables());
    StartLife();
    HearYearsPlots();
    Befriend(1);
    NextYear();

    // No restart clears memory here, so starting a life must itself empty the team and the record
    // of plots.
    StartLife();
    EXPECT_TRUE(Model<TeamModel>().Members().empty());
    EXPECT_TRUE(Model<AchieveModel>().plots.empty());
    // This life's first year passes without hearing its plots, so 11 is not recorded and 21 must
    // stay away. It would appear if the previous life's record had survived.
    NextYear();
    EXPECT_THAT(HearYearsPlots(), ElementsAre()) << "the second year needs this life's first";
}

TEST_F(WholeLife, CanBeKeptInMemory) {
    const auto store = std::make_shared<MemoryGameSave>();
    DravArchitecture::UseSaveStore(store);
    Start(WholeLifeTables());
    StartLife();
    NextYear();

    app.Restart();
    // The test's own pointer keeps the store alive across the restart, but the store has to be
    // chosen again before Start, or the game would not look there for the saved life.
    DravArchitecture::UseSaveStore(store);
    Start(tables);
    ASSERT_TRUE(System<GameStorageSystem>().CheckHasEffectiveData());
    // Finding a save does not load it. UseData does, and year 2 shows that NextYear had saved into
    // the store.
    System<GameStorageSystem>().UseData();
    EXPECT_EQ(Model<WorldModel>().Year(), 2);
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "UserData"));
}

} // namespace
} // namespace Qingya::Testing
