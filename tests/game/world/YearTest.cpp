/*
 * Plays the game through lives and years by sending commands and events, then reads the models
 * back. A test starts the game, begins a life and only then ends years, because later steps build
 * on the state the earlier ones left. What was saved is judged from the save file's text or by
 * continuing the game and looking at the models again.
 */
#include "adventure/dungeon/Events.h"
#include "game/creation/CreateRoleModel.h"
#include "game/resources/ResModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/Commands.h"
#include "game/world/Events.h"
#include "game/world/WorldSystem.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::HasSubstr;

using YearEngine = GameTest;

TEST_F(YearEngine, ANewLifePaysForItsBloodlinesAndIsSavedAtOnce) {
    Start();
    auto& creation = Model<CreateRoleModel>();
    creation.RecordSelectId = {{1001, true}};
    creation.TotalComsumNum = 30;
    creation.Name = "某";
    StartLife({1001});

    EXPECT_EQ(BloodStones(), 170);
    EXPECT_TRUE(creation.RecordSelectId.empty() && creation.Name.empty() && creation.TotalComsumNum == 0);
    EXPECT_THAT(ReadSave(GameStorageSystem::FileName),
                HasSubstr(R"("_difficult":1,"_name":"青崖","Year":1})"));

    // 999 is more than the 170 stones left, and the balance stops at 0 instead of going negative.
    creation.TotalComsumNum = 999;
    StartLife();
    EXPECT_EQ(BloodStones(), 0);
}

TEST_F(YearEngine, AsksBeforeEndingAYearWithEnergyLeft) {
    Start();
    StartLife();
    // Taken before the first command, the list gathers both attempts: energy 1 asks and keeps year
    // 1, energy 0 moves on unasked, leaving one question.
    const auto& questions = Heard<IsEnterNextYearEvent>();

    Model<ResModel>().Energy.Value = 1;
    Send<NextYearCommand>();
    EXPECT_EQ(Model<WorldModel>().Year(), 1);

    Model<ResModel>().Energy.Value = 0;
    Send<NextYearCommand>();
    EXPECT_EQ(Model<WorldModel>().Year(), 2);
    EXPECT_EQ(questions.size(), 1U);
}

TEST_F(YearEngine, SavesWhatTheNewYearsHandlersChange) {
    Start();
    StartLife();
    // The value is set while the year changes, so it survives Continue only if saving comes after
    // the handlers.
    Game().RegisterEvent<NextYearEvent>([](const auto&) { Model<ResModel>().Stone.Value = 4321; });
    NextYear();
    Continue();
    EXPECT_EQ(Model<ResModel>().Stone.Value, 4321);
}

TEST_F(YearEngine, ADemonSealHoldsTheYearUntilItIsBeaten) {
    auto world = SmallTables();
    world.push_back({"Building", R"([{"ID": 9, "Name": "天魔印", "BuildingType": "TIANMO",
                                      "ShowYear": [2], "KeepYear": 1}])"});
    Start(world);
    StartLife();
    const auto& changes = Heard<WorldStageChangeEvent>();
    EXPECT_FALSE(System<WorldSystem>().IsCanToNextYear());
    HearYearsPlots();
    EXPECT_TRUE(System<WorldSystem>().IsCanToNextYear());

    NextYear();
    EXPECT_EQ(Model<WorldModel>().Stage(), WorldStage::Plot);
    HearYearsPlots();
    EXPECT_EQ(Model<WorldModel>().Stage(), WorldStage::TianMo);
    EXPECT_FALSE(System<WorldSystem>().IsCanToNextYear());
    Game().SendEvent<DungeonTianMoWinEvent>();
    EXPECT_TRUE(System<WorldSystem>().IsCanToNextYear());
    EXPECT_EQ(changes.size(), 3U);

    SaveAndContinue();
    // Continuing puts the year back at its plots, though they were heard and the seal was beaten.
    EXPECT_EQ(Model<WorldModel>().Stage(), WorldStage::Plot);
}

} // namespace
} // namespace Qingya::Testing
