/*
 * Plays a treasure hunt on a board of 25 cells, with the dice fixed so that the treasure's cell is
 * known. The fixture opens the board in year 2; the tests dig and then read the cells back by
 * status. The roll has to be queued before the board is first shown, since that showing places the
 * treasure.
 */
#include "AdventureTest.h"
#include "adventure/secret_place/Events.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/secret_place/ScreatPlaceSystem.h"
#include "game/treasures/TreasureSystem.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The secret place appears in years 1, 2 and 4. In its second period, digs cost 10, 20 and then 50.
class SecretPlace : public AdventureTest {
public:
    ScreatPlaceModel& Board() { return Model<ScreatPlaceModel>(); }
    int& Stones() { return Model<ResModel>().Stone.Value; }
    void Dig(int cell) { System<ScreatPlaceSystem>().Open(cell); }

    // What the board's screen does when it is shown.
    void ShowBoard() {
        // The flag is cleared as it is read, so showing the board again, even after a restart,
        // does not place the treasure anew.
        if (std::exchange(Board().isFirstOpen, false)) {
            Board().SetRandomPositon();
        }
    }

    void StartHuntWithTreasureInTheCentre() {
        NextYear();
        // Cells are numbered row by row in five rows of five, and 0.5 gives cell 12, the middle
        // one.
        app.Rolls().Queue({0.5});
        ShowBoard();
        Stones() = 1000;
    }

    std::vector<int> Cells(GridStatus status) {
        std::vector<int> cells;
        for (const ScreatGrid& grid : Board().GridsAndStatus) {
            if (grid.status == status) {
                cells.push_back(grid.Pos);
            }
        }
        return cells;
    }
};

TEST_F(SecretPlace, AHuntIsFinishedAcrossARestart) {
    StartHuntWithTreasureInTheCentre();
    const auto& titles = Heard<ShowTileEvent>();
    Dig(0);
    EXPECT_EQ(titles.back().c, "与宝物距离：4");
    // The clue counts rows plus columns: from 0 to 12 it is 2 + 2 = 4, and these five cells are
    // the ones 4 away from cell 0.
    EXPECT_THAT(Cells(GridStatus::UnCover), ElementsAre(4, 8, 12, 16, 20));

    NextYear();
    Continue();
    ShowBoard();
    EXPECT_THAT(Cells(GridStatus::UnCover), ElementsAre(4, 8, 12, 16, 20));
    EXPECT_EQ(Board().GridsAndStatus.at(0).Dis, 4);
    EXPECT_EQ(Board().CunStoneCum(), 20);

    Dig(8);
    // Cell 8 is 1 + 1 = 2 from the treasure, and of the earlier candidates only 4 and 12 are 2
    // away from it.
    EXPECT_THAT(Cells(GridStatus::UnCover), ElementsAre(4, 12));
    EXPECT_FALSE(Board().isGetTreasure);
    Dig(12);
    EXPECT_TRUE(Board().isGetTreasure);
    EXPECT_EQ(Board().TreasureId, 512);
    EXPECT_THAT(Cells(GridStatus::Treasure), ElementsAre(12));
    EXPECT_THAT(Cells(GridStatus::Cover), ElementsAre(0, 8));
    EXPECT_THAT(Cells(GridStatus::UnCover), IsEmpty());
}

TEST_F(SecretPlace, EveryDigIsPaidForAndOneThatCannotBeChangesNothing) {
    StartHuntWithTreasureInTheCentre();
    const auto& toasts = Heard<ShowToastEvent>();
    // Three digs take 80 and leave 49, one short of the fourth. Digging cell 0 again costs like a
    // new cell.
    Stones() = 10 + 20 + 50 + 49;
    for (const int cell : {0, 0, 0, 12}) {
        Dig(cell);
    }
    EXPECT_EQ(Stones(), 49);
    EXPECT_THAT(toasts, SizeIs(1));
    EXPECT_FALSE(Board().isGetTreasure);
    EXPECT_EQ(Board().Steps, 4);
}

TEST_F(SecretPlace, EachPeriodStartsAfreshEvenWithNothingLeftToWin) {
    EXPECT_THAT(Board().GridsAndStatus, IsEmpty());
    StartHuntWithTreasureInTheCentre();
    EXPECT_EQ(Board().OpenTime, 2); // Years 1 and 2 are both counted when year 2 begins.
    Dig(12);
    NextYear();
    EXPECT_TRUE(Board().isGetTreasure);

    System<TreasureSystem>().AddTreasure(513);
    NextYear();
    EXPECT_EQ(Board().OpenTime, 3);
    // With 512 won in year 2 and 513 added above, there is no treasure left to hide.
    EXPECT_EQ(Board().TreasureId, -1);
    EXPECT_EQ(Board().Steps, 1);
    EXPECT_FALSE(Board().isGetTreasure);
    EXPECT_THAT(Cells(GridStatus::UnCover), SizeIs(25));
}

} // namespace
} // namespace Qingya::Testing
