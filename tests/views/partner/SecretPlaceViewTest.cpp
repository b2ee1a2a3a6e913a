/*
 * Plays the treasure hunt through its screen: digging on a board of 25 cells, finding and taking
 * the treasure, and browsing the list of possible treasures. Each test starts on the open board
 * with stones to spend. The expected values are worked out from ScreatPlaceModel, since the
 * treasure's position is read and not fixed. Leaving and entering again is used to check that the
 * screen is rebuilt correctly from the model.
 */
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "config/ConfigManager.h"
#include "game/treasures/TreasuresModel.h"
#include "support/views/BuildingScreenTest.h"
#include "views/partner/secret_place/ScreatPlaceView.h"
#include "views/partner/secret_place/TreasureHouseView.h"

namespace Qingya::View {
namespace {

class SecretPlaceScreens : public Testing::BuildingScreenTest {
protected:
    void SetUp() override {
        BuildingScreenTest::SetUp();
        Visit(Market, 3);
        Stones() = 5000;
        Tap("蜃楼秘境");
        Tap("BtnEnter");
    }

    static ScreatPlaceModel& Hunt() { return Model<ScreatPlaceModel>(); }

    Handle<SceneObject> Cell(int position) {
        return window.Find("Grids")->Get<RecyclingList>()->CellAt(position);
    }
    // By place, so that whatever lies on the cell gets the tap.
    void TapCell(int position) {
        window.TapAt(Cell(position)->WorldPosition());
        Settle();
    }
    // The chests and the digging effects on the board.
    std::size_t Effects() { return window.Find("Grids")->GetComponentsInChildren<SkeletonGraphic>().size(); }
    // A position that is never the treasure's, as a shift of 7 can't come full circle in 25.
    // Treasure 20, for example, gives 27 % 25 = 2.
    static int Miss() { return (Hunt().TreasurePositon + 7) % 25; }
};

TEST_F(SecretPlaceScreens, ADigIsPaidShowsItsDistanceAndRulesCellsOut) {
    Shot("BoardFresh");
    const int price = Hunt().CunStoneCum();
    // One stone short of the price: the dig must be refused and the step count must stay where it
    // was.
    Stones() = price - 1;
    TapCell(Miss());
    EXPECT_TRUE(window.Shows("灵石不足无法探索"));
    EXPECT_EQ(Hunt().Steps, 1);

    Stones() = price;
    // The stones were changed behind the open screen, so it is left and entered again before the
    // purse is read.
    Tap("BtnBack");
    Tap("离开");
    EXPECT_FALSE(IsOpen<ScreatPlaceView>());
    Tap("BtnEnter");
    EXPECT_EQ(TextOf("Purse/Stone"), fmt::format("<color=#51F88A>{0}</color>/{0}", price));

    // Tapped without settling, unlike TapCell, so that the digging effect is still on the board to
    // be counted.
    window.Tap(Cell(Miss()));
    EXPECT_EQ(Effects(), 1U);
    app.Advance(2);
    EXPECT_EQ(Effects(), 0U);
    const int distance = ScreatPlaceModel::GetDistance(Miss(), Hunt().TreasurePositon);
    EXPECT_TRUE(window.Shows(fmt::format("与宝物距离：{}", distance)));
    EXPECT_EQ(SpriteOf("Dis"), fmt::format("Step_{}", distance));
    // The whole purse went on this dig, so 0 is left, shown in the other colour beside the price
    // of the next one.
    EXPECT_EQ(TextOf("Purse/Stone"), fmt::format("<color=#981A16>0</color>/{}", Hunt().CunStoneCum()));
    // The treasure lies at the shown distance from the dug cell. With a distance of 3, only cells
    // 3 away from it stay open, along with the dug cell itself.
    for (int position = 0; position < 25; ++position) {
        EXPECT_EQ(Cell(position)->Get<Button>()->Interactable(),
                  position == Miss() || ScreatPlaceModel::GetDistance(position, Miss()) == distance);
    }
    Shot("BoardDug");
}

TEST_F(SecretPlaceScreens, TheTreasureHasOneChestHoweverOftenItIsDrawnAndIsTakenOnce) {
    const int treasure = Hunt().TreasurePositon;
    TapCell(Miss());
    TapCell(treasure);
    // Tapping a dug cell and cancelling the exit must not put a second chest on the board.
    TapCell(Miss());
    Tap("BtnBack");
    Tap("取消");
    EXPECT_EQ(Effects(), 1U);
    Tap("BtnBack");
    Tap("离开");
    Tap("BtnEnter");
    EXPECT_TRUE(window.Shows("恭喜获得宝物"));
    EXPECT_EQ(Effects(), 1U);
    Shot("BoardFound");

    // The first tap on this cell uncovered the chest, and this one takes the treasure out.
    TapCell(treasure);
    app.Advance(2);
    Tap("BtnOk");
    const auto& owned = Model<TreasuresModel>().GetTreasuresAndSort();
    EXPECT_THAT(owned, testing::Contains(testing::Property(&Treasure::Id, Hunt().TreasureId)));
    Tap("BtnBack");
    Tap("离开");
    Tap("BtnEnter");
    EXPECT_EQ(Effects(), 0U);
}

TEST_F(SecretPlaceScreens, TheTreasureHouseListsThePoolInOrderAndDescribesEach) {
    Tap("BtnTips");
    Shot("TreasureHouse");
    const auto house = window.Find("Treasures")->Get<TreasureGridAdapter>();
    EXPECT_THAT(house->Data(),
                testing::UnorderedElementsAreArray(Config().ScreatPlaceTreasurePool.Get(1).TreasureDrop));
    // The check before ignores order and proves only that the ids are the same, so the order by
    // Sort is tested apart.
    EXPECT_TRUE(
        std::ranges::is_sorted(house->Data(), {}, [](int id) { return Config().Treasure.Get(id).Sort; }));

    for (const int index : {0, 7}) {
        window.Tap(&house->CellAt(index)->Object());
        Settle();
        EXPECT_EQ(TextOf("Tip/Name"), Config().Item.Get(house->Data()[index]).Name);
        Shot("TreasureHouseTips");
        window.TapAt({100, 100});
        EXPECT_FALSE(window.Find("Tip"));
    }
    Tap("TreasureHouseView/Panel/BtnClose");
    EXPECT_FALSE(IsOpen<TreasureHouseView>());
}

} // namespace
} // namespace Qingya::View
