/*
 * Checks what is kept from one run to the next before a life begins: the difficulty reached and
 * the state of the role creation screen. Each test changes a model, restarts the game and reads
 * the model again, so a value that was never saved would show up as lost.
 */
#include "game/creation/CreateRoleModel.h"
#include "game/difficulty/Commands.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::FieldsAre;

using BeforeALife = GameTest;

TEST_F(BeforeALife, OnlyCompletingTheHighestDifficultyUnlocksTheNext) {
    Start();
    // Asking for 2 while only 1 is open leaves 1 selected, and passing it opens 2. Passing 1 again
    // opens nothing, and passing 3 leaves the highest at 3.
    const std::tuple<int, int, int> cases[] = {{2, 1, 2}, {1, 1, 2}, {2, 2, 3}, {3, 3, 3}};
    for (const auto& [wanted, played, unlocked] : cases) {
        Send<DifficultCommand>(wanted);
        Model<DifficultModel>().PassCurrentDifficult();
        Restart();
        EXPECT_EQ(Model<DifficultModel>().CurSelectDiff(), played);
        EXPECT_EQ(Model<DifficultModel>().UnlockedDiff(), unlocked);
    }
}

TEST_F(BeforeALife, TheCardsSurviveARestartAndTheAdsReturnEachDay) {
    Start();
    auto& before = Model<CreateRoleModel>();
    // Brings the ad count up to date for today first; the restart on the same day must then keep
    // the 2 that are left rather than refill to 3.
    before.RefreshAdTimes(DateTime::Now());
    before.RecordSelectId = {{1001, true}, {1002, false}};
    before.TotalComsumNum = 30;
    before.Name = "阿岁";
    --before.WatchRemainNum;
    before.SaveData();

    Restart();
    const auto& after = Model<CreateRoleModel>();
    EXPECT_THAT(after.RecordSelectId, ElementsAre(FieldsAre(1001, true), FieldsAre(1002, false)));
    EXPECT_EQ(after.TotalComsumNum, 30);
    EXPECT_EQ(after.Name, "阿岁");
    EXPECT_EQ(after.WatchRemainNum, 2);
    EXPECT_EQ(after.TotalStoneNum(), 200) << "the welcome is given once";

    app.Clock().Start = app.Clock().Start.AddDays(1);
    Restart();
    EXPECT_EQ(Model<CreateRoleModel>().WatchRemainNum, 3);
}

} // namespace
} // namespace Qingya::Testing
