/*
 * Plays dungeon runs through the screen and compares what is drawn with the state of the run. The
 * tests steer by the run's own data: WalkUpTo uncovers cells until one of the wanted class is in
 * reach, a tap enters it, and battle, result and cards follow in that order. Loot is judged by
 * counting owned pieces, so the expected number has to be worked out while the run still holds its
 * equips. The hero starts too strong to lose, and the two defeat tests undo that after the walk.
 */
#include "views/adventure/dungeon/DungeonView.h"

#include "DungeonScreenTest.h"
#include "adventure/buildings/Events.h"
#include "config/ConfigManager.h"
#include "game/items/PackageModel.h"
#include "views/adventure/combat/CombatView.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/common/ComWindowView.h"
#include "views/home/afterlife/HeavenView.h"
#include "views/partner/sheet/PartnerView.h"

namespace Qingya::Testing {
namespace {

using namespace View;

class DungeonScreen : public DungeonScreenTest {
protected:
    // Reads the texts in child order, so a test can address one counter by position: Counters()[2]
    // is the one that goes from 1/1 to 0/1 when the boss has fallen.
    std::vector<std::string> Counters() {
        std::vector<std::string> texts;
        for (const auto& row : window.Find("RootElement")->Children()) {
            texts.push_back(row->Get<Text>("Text")->GetText());
        }
        return texts;
    }

    // Every cell and road that the run has uncovered is drawn, in the realm's stone, and no other.
    void ExpectMapOfRun(int realm) {
        const std::map<Direction, std::string> roads{{Direction::North, "North"},
                                                     {Direction::South, "South"},
                                                     {Direction::West, "West"},
                                                     {Direction::East, "East"}};
        for (const AdventureNode& node : run->GetMaps()) {
            SCOPED_TRACE(node.Index());
            const bool isSeen = node.Status != AdventureNodeStatus::Close;
            const auto cell = CellOf(node);
            // Draws is compared with isSeen in both directions, so a covered cell that shows its
            // stone fails as well. Realm 3 expects Fuben_Gezi_Di_3_1 for the cell and
            // Fuben_Gezi_Di_3_2 for its roads.
            EXPECT_EQ(Draws(cell->Get("Btn"), fmt::format("Fuben_Gezi_Di_{}_1", realm)), isSeen);
            // A cell that is uncovered but not yet entered must not carry this mark, hence the
            // test for Opened rather than isSeen.
            EXPECT_EQ(Draws(cell->Get("Icon"), "Fuben_Gezi_Icon_Yitongguo_1_1"),
                      node.Status == AdventureNodeStatus::Opened);
            const auto links = run->LinkNodes(node);
            for (const auto& [direction, name] : roads) {
                // A road needs both ends: this cell is uncovered, a neighbour is linked in that
                // direction, and the neighbour is uncovered too. The pointer is tested first
                // because a cell need not have a link on each side.
                const auto* next = links.Find(direction);
                EXPECT_EQ(Draws(cell->Get(name), fmt::format("Fuben_Gezi_Di_{}_2", realm)),
                          isSeen && next && (*next)->Status != AdventureNodeStatus::Close);
            }
        }
    }

    // Returns with the result confirmed and offered techniques taken, so the next tap reaches the
    // map. A boss also deals treasure cards, which is why the boss fights are spelled out with
    // TakeCard instead.
    void WinAgainst(const std::type_info& enemyClass) {
        TapCell(WalkUpTo(enemyClass));
        WatchBattle();
        ConfirmResult();
    }

    static std::size_t PiecesOwned() { return Model<PackageModel>().Equipments().size(); }
};

TEST_F(DungeonScreen, PlaysASixRealmRunFromTheEntryToTheLastTeleport) {
    Enter(HellRealm);
    // The cap goes up before the reset, so the reset works with the raised maximum. This test
    // walks to four targets in one run and needs the extra moves.
    run->GetMovePoint().AddMaxValue(50);
    run->GetMovePoint().ResetValue();
    Shot("DungeonStart");
    EXPECT_TRUE(IsPlaying("BGM_fuben"));
    EXPECT_THAT(Counters(), testing::ElementsAre("15/15", "5/5", "1/1", "2/2"));
    EXPECT_EQ(window.FindAll("Btn").size(), 1U) << "The entry, in view without scrolling";
    ExpectMapOfRun(3);

    TapCell(WalkUpTo(typeid(ElementRedMedicine)));
    EXPECT_TRUE(window.Shows("全体生命回复50%"));

    const AdventureNode& box = WalkUpTo(typeid(ElementBox));
    EXPECT_EQ(CellOf(box)->Get<SkeletonGraphic>("IconFx")->Animation(), "PGFX_104");
    TapCell(box);
    EXPECT_TRUE(window.Shows("获得法宝"));
    Tap("BtnOk");
    EXPECT_FALSE(CellOf(box)->Get("IconFx")->ActiveSelf());

    const AdventureNode& boss = WalkUpTo(typeid(ElementBoss));
    Shot("DungeonBoss");
    TapCell(boss);
    EXPECT_TRUE(IsPlaying("BGM_zhandou"));
    WatchBattle();
    EXPECT_FALSE(IsOpen<DungeonTreasureView>()) << "The cards wait for the result to be confirmed";
    ConfirmResult();
    EXPECT_TRUE(IsPlaying("BGM_fuben"));
    TakeCard(1);
    EXPECT_EQ(Counters()[2], "0/1");
    // Compared with the run and not with a literal, because the moves spent depend on the way the
    // walks took.
    EXPECT_EQ(TextOf("MovePoint/Text"),
              fmt::format("{}/{}", run->GetMovePoint().Value, run->GetMovePoint().MaxValue));
    ExpectMapOfRun(3);

    TapCell(WalkUpTo(typeid(ElementTeleport)));
    EXPECT_TRUE(window.Shows("共有3个传送阵"));
    Shot("DungeonTeleport");
    // Worked out before leaving, while the run still holds its equips. The exit by teleport hands
    // over the full number, where an escape halves it.
    const std::size_t expected = PiecesOwned() + run->getEquips().size();
    // Bound by reference before the tap, so the list fills while the exit runs and its size of 1
    // counts that exit alone.
    const auto& homeMusic = Heard<PlayMainViewBGMEvent>();
    Tap("离开");
    EXPECT_FALSE(IsOpen<DungeonView>());
    EXPECT_EQ(PiecesOwned(), expected);
    EXPECT_EQ(homeMusic.size(), 1U);
}

TEST_F(DungeonScreen, CentresTheLineOfTheCellThatOpened) {
    Enter(BeastRealm);
    const AdventureNode& teleport = WalkUpTo(typeid(ElementTeleport));
    TapCell(teleport);
    Tap("留下");
    // Only the height is compared: the claim is about the cell's row, and its column may lie off
    // the centre.
    EXPECT_NEAR(CellOf(teleport)->WorldPosition().y, window.Find("Map")->WorldPosition().y, 1);
    Shot("DungeonMiddle");

    const int movesLeft = run->GetMovePoint().Value;
    window.TapAt(CellOf(teleport)->WorldPosition());
    Settle();
    EXPECT_FALSE(IsOpen<ComWindowView>()) << "An opened cell does not answer";
    EXPECT_EQ(run->GetMovePoint().Value, movesLeft);
}

TEST_F(DungeonScreen, AnEscapeAsksFirstAndKeepsHalfOfTheLoot) {
    Enter(BeastRealm);
    WinAgainst(typeid(ElementEliteEnemy));
    // Integer division rounds down: 3 pieces in the run bring 1 home, and a single piece brings
    // none.
    const std::size_t expected = PiecesOwned() + run->getEquips().size() / 2;

    Tap("BtnExit");
    Shot("DungeonEscape");
    Tap("取消");
    EXPECT_TRUE(IsOpen<DungeonView>());
    Tap("BtnExit");
    Tap("确定");
    EXPECT_FALSE(IsOpen<DungeonView>());
    EXPECT_EQ(PiecesOwned(), expected);
}

TEST_F(DungeonScreen, ADefeatWaitsForTheResultAndCanBeRevivedOrAccepted) {
    Enter(HellRealm);
    const AdventureNode& enemy = WalkUpTo(typeid(ElementEliteEnemy));
    // The hero is weakened after the walk, so whatever lies on the way is met at full strength and
    // the coming battle is the one that is lost.
    Boost(AttrType::LD, -50'000);
    run->GetHp().Value = 1;
    run->GetShield().Value = 0;
    const std::size_t owned = PiecesOwned();

    TapCell(enemy);
    WatchBattle();
    // Gives a dialog time to open by itself; it must still be waiting for the result to be
    // confirmed.
    app.Advance(1.5F);
    Shot("Defeat");
    EXPECT_FALSE(IsOpen<ComWindowView>());
    ConfirmResult();
    EXPECT_TRUE(window.Shows("挑战失败"));
    Shot("DungeonDefeat");
    Tap("BtnLife");
    EXPECT_FALSE(IsOpen<ComWindowView>());
    // The revival gives back the 1 health the hero had before the battle, not a full bar.
    EXPECT_THAT(TextOf("Bars/Hp/Text"), testing::StartsWith("1/"));

    // With no moves left, the next step costs the last of the health.
    run->GetMovePoint().Value = 0;
    TapCell(enemy);
    EXPECT_TRUE(window.Shows("您很虚弱，请尽快离开此地！"));
    EXPECT_FALSE(IsOpen<CombatView>());
    Tap("确定");
    EXPECT_FALSE(IsOpen<DungeonView>());
    EXPECT_EQ(PiecesOwned(), owned);
}

TEST_F(DungeonScreen, EachRunGetsItsOwnMapCountersAndExit) {
    Enter(BeastRealm);
    const auto screen = UI().GetSingletonView<DungeonView>();
    const auto map = screen->ViewObject()->Get("Map");
    // Counted with a run on screen. Finding the same number two seconds after leaving shows that
    // the old cells did not pile up under the map.
    const int mapParts = map->ChildCount();
    WinAgainst(typeid(ElementCommonEnemy));
    Tap("BtnExit");
    Tap("确定");
    // A run's cells leave the grid with it, and are all gone soon after.
    EXPECT_EQ(map->Get("MapRoot")->ChildCount(), 0);
    app.Advance(2);
    EXPECT_EQ(map->ChildCount(), mapParts);

    Enter(FirstDemon);
    ASSERT_EQ(UI().GetSingletonView<DungeonView>(), screen);
    ExpectMapOfRun(6);
    EXPECT_TRUE(window.Shows(Config().Dungeon.Get(FirstDemon).Name));
    EXPECT_FALSE(window.Find("StatusLiudao"));
    EXPECT_TRUE(Draws(window.Find("BtnExit"), "Ty_Anniu_1_5"));
    // A demon run cannot be left by choice: the button has another sprite, and a tap on it must
    // open no dialog.
    window.TapAt(window.Find("BtnExit")->WorldPosition());
    Settle();
    EXPECT_FALSE(IsOpen<ComWindowView>());

    const AdventureNode& demon = WalkUpTo(typeid(ElementBoss));
    Shot("DungeonDemon");
    TapCell(demon);
    WatchBattle();
    ConfirmResult();
    TakeCard(0);
    EXPECT_FALSE(IsOpen<DungeonView>()) << "The run ends with its boss's treasure";

    // Returns to a realm in the same view object, so the counters and the exit that the demon run
    // changed have to come back.
    Enter(HellRealm);
    ExpectMapOfRun(3);
    EXPECT_THAT(Counters(), testing::ElementsAre("15/15", "5/5", "1/1", "2/2"));
    EXPECT_TRUE(Draws(window.Find("BtnExit"), "Ty_Anniu_1_1"));
    Tap("BtnExit");
    EXPECT_TRUE(IsOpen<ComWindowView>());
}

TEST_F(DungeonScreen, ADefeatInADemonRunEndsTheLife) {
    Enter(FirstDemon);
    const AdventureNode& enemy = WalkUpTo(typeid(ElementEliteEnemy));
    Boost(AttrType::LD, -50'000);
    run->GetHp().Value = 1;
    run->GetShield().Value = 0;
    TapCell(enemy);
    WatchBattle();
    ConfirmResult();
    // Confirming the result leads straight on, without the offer to revive that a realm run makes.
    EXPECT_TRUE(IsOpen<HeavenView>());
    EXPECT_FALSE(IsOpen<ComWindowView>());
}

TEST_F(DungeonScreen, OpensTheBagTheRulesAndThePartnerSheet) {
    Enter(BeastRealm);
    WinAgainst(typeid(ElementEliteEnemy));

    Tap("BtnItem");
    EXPECT_EQ(window.Find("Package")->ChildCount(), std::ssize(run->getEquips()));
    Tap("BtnClose");
    Tap("BtnTips");
    EXPECT_EQ(TextOf("Scroll/Content"), Config().Vertical.LiudaoTowerRule);
    Shot("DungeonRules");
    Tap("BtnClose");
    Tap("BtnPartner");
    EXPECT_TRUE(UI().GetSingletonView<PartnerView>()->FindParam<PartnerViewParam>()->isFuBen);
    Shot("DungeonPartnerSheet");
}

} // namespace
} // namespace Qingya::Testing
