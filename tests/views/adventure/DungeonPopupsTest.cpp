/*
 * Drives the treasure-card and item-bag pop-ups of the dungeon screen with taps and stepped time,
 * then checks what the window shows and what the player ends up owning. Offer or Open puts a view
 * up, taps act on it, and the result is read from the scene or drawn from the treasure system.
 * Tests about videos call RequireVideos first and decide through EndVideo when, and with what
 * outcome, the video finishes. The last two tests enter a dungeon to check the footer buttons
 * beneath the pop-ups.
 */
#include "DungeonScreenTest.h"
#include "config/ConfigManager.h"
#include "game/items/ItemSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "views/adventure/dungeon/DungeonItemView.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/partner/sheet/ItemDisplay.h"
#include "views/partner/sheet/PartnerView.h"

namespace Qingya::Testing {
namespace {

using namespace View;
using testing::ElementsAre;
using testing::IsEmpty;

class DungeonPopups : public DungeonScreenTest {
protected:
    static constexpr int Greater = 501;
    static constexpr int Lesser = 513;
    static constexpr int Wordy = 537;

    void Offer(bool isSelect, std::vector<int> ids = {Greater, Lesser, Wordy}) {
        Open<DungeonTreasureView>(
            DungeonTreasureViewParam{.IsSelect = isSelect, .TreasureIds = std::move(ids)});
    }
    // Cards are expected in the order of the offered ids, so with the default offer index 1 is
    // Lesser.
    Handle<SceneObject> Card(int index) { return window.Find("TreasuresRoot")->Child(index); }
    void TapCard(int index) {
        window.TapAt(Card(index)->WorldPosition());
        app.Advance(1);
    }

    // The places of the cards that show this part.
    std::vector<int> CardsWith(const std::string& part) {
        // Places are gathered in the order Children gives, and ElementsAre compares order as well
        // as content.
        std::vector<int> places;
        for (const auto& card : window.Find("TreasuresRoot")->Children()) {
            if (card->Get("Item/Bg2/" + part)->ActiveInHierarchy()) {
                places.push_back(card->SiblingIndex());
            }
        }
        return places;
    }

    // Ownership is inferred from a draw on a pool of one id: an empty result means the treasure
    // can no longer be drawn. After Lesser is taken, the pool {513} gives nothing and the list is
    // {513}. The order is that of the loop, not of acquisition.
    static std::vector<int> Owned() {
        std::vector<int> owned;
        for (const int id : {Greater, Lesser, Wordy}) {
            if (System<TreasureSystem>().GetRandomTreasure({id}, 1).empty()) {
                owned.push_back(id);
            }
        }
        return owned;
    }
};

TEST_F(DungeonPopups, TheFirstCardTurnedOverIsTheChoice) {
    Offer(true);
    Shot("CardsDown");
    EXPECT_THAT(CardsWith("Detail"), IsEmpty());
    EXPECT_FALSE(window.Find("BtnOk"));

    // The second tap must change nothing: card 2 stays face down and the selection stays on card
    // 1.
    TapCard(1);
    TapCard(2);
    EXPECT_THAT(CardsWith("Detail"), ElementsAre(1));
    EXPECT_THAT(CardsWith("Select"), ElementsAre(1));
    EXPECT_FALSE(window.Find("BtnWatchAd"));
    Tap("BtnOk");
    EXPECT_THAT(Owned(), ElementsAre(Lesser));
}

TEST_F(DungeonPopups, AVideoTurnsEveryCardAndLeavesTheChoiceFree) {
    RequireVideos();
    Offer(true);
    Tap("BtnWatchAd");
    // An unrewarded video must leave the button usable. The next EndVideo asserts that a video is
    // pending, so it also proves that the second tap started a new one.
    EndVideo(false);
    Tap("BtnWatchAd");
    EXPECT_THAT(CardsWith("Detail"), IsEmpty());
    EndVideo(true);
    // The picture is taken 0.4 s into the turn; the further second lets it finish before the cards
    // are read.
    app.Advance(0.4F);
    Shot("CardsTurning");
    app.Advance(1);
    EXPECT_THAT(CardsWith("Detail"), ElementsAre(0, 1, 2));
    EXPECT_THAT(CardsWith("Select"), IsEmpty());
    EXPECT_EQ(Card(0)->Get<Text>("Item/Bg2/Detail/Desc1")->GetColor(), Color::FromRgb(0xFF4343));
    EXPECT_EQ(Card(1)->Get<Text>("Item/Bg2/Detail/Desc1")->GetColor(), Color::FromRgb(0x59C0FD));

    // Confirming with nothing selected must show the prompt and keep the view open, since the taps
    // below still need its cards.
    Tap("BtnOk");
    EXPECT_TRUE(window.Shows("请选择一个法宝"));
    // With all cards face up the selection can move: it goes from card 0 to card 2, so Wordy, the
    // third id, is the one gained.
    TapCard(0);
    TapCard(2);
    Shot("CardsUp");
    EXPECT_THAT(CardsWith("Select"), ElementsAre(2));
    Tap("BtnOk");
    EXPECT_THAT(Owned(), ElementsAre(Wordy));
}

TEST_F(DungeonPopups, EachShowingStartsWithoutAChoiceOrAnEarlierVideo) {
    RequireVideos();
    Offer(true);
    Tap("BtnWatchAd");
    // The first showing's video is still pending here. Its callback stays held through this
    // showing and fires only during the third one, where it must turn no card.
    Offer(false, {Greater});
    // No card is tapped in this showing; the given one must turn over by itself within the wait.
    app.Advance(8);
    Shot("CardGiven");
    EXPECT_THAT(CardsWith("Detail"), ElementsAre(0));
    Tap("BtnOk");

    Offer(true, {Lesser, Wordy});
    EndVideo(true);
    app.Advance(1);
    EXPECT_THAT(CardsWith("Detail"), IsEmpty());
    TapCard(1);
    Tap("BtnOk");
    EXPECT_THAT(Owned(), ElementsAre(Greater, Wordy));
}

TEST_F(DungeonPopups, WithNoTreasureToShowConfirmingClosesAndReleasesTheQueue) {
    const auto& releases = Heard<OpenNextViewEvent>();
    for (const bool isSelect : {true, false}) {
        // The first element fixes the type, so the inner braces make a vector holding just
        // NoTreasure. Two modes times two lists give the four releases expected below; a missed or
        // doubled release would change that count.
        for (const auto& ids : {std::vector<int>(), {TreasureSystem::NoTreasure}}) {
            Offer(isSelect, ids);
            window.TapAt({20, 20});
            Tap("BtnOk");
            EXPECT_FALSE(IsOpen<DungeonTreasureView>());
        }
    }
    EXPECT_EQ(releases.size(), 4U);
}

TEST_F(DungeonPopups, TheBagListsTheBestFirstAndDescribesAPiece) {
    using enum cfg::Items::EQuality;
    std::vector<EquipPtr> pieces;
    for (const auto quality : {GREEN, PURPLE, RED, BLUE, ORANGE, GREEN, BLUE}) {
        pieces.push_back(System<ItemSystem>().GenerateEquipment(quality));
    }
    Open<DungeonItemView>(DungeonItemViewParam{.Equips = pieces});
    Shot("Bag");
    const auto cells = window.Find("Package")->Children();
    // The only RED piece, pieces[2], must come first although it was generated third; one of the
    // two GREEN pieces must come last.
    EXPECT_TRUE(Draws(cells.front(), "Ty_Pinzhi_5_1"));
    EXPECT_TRUE(Draws(cells.back(), "Ty_Pinzhi_1_1"));
    window.Tap(cells.front());
    EXPECT_TRUE(window.Shows(ItemDisplay::ItemOf(*pieces[2]).Name));

    // The bag is opened again while the last piece's description is still up, so this also checks
    // that the description does not carry over.
    Open<DungeonItemView>(DungeonItemViewParam{});
    EXPECT_FALSE(window.Find("RewardTips"));
    EXPECT_TRUE(window.Shows("行囊尚空"));
    Shot("BagEmpty");
}

// Tapped as a hand does it, held for a few frames. A screen that has closed, or a mask that is gone, must not
// take the tap from what is now in sight.
TEST_F(DungeonPopups, TheFooterAnswersTheFirstTapSoonAfterAPopUpIsClosedBesideIt) {
    Enter(BeastRealm);
    const std::vector<EquipPtr> pieces{System<ItemSystem>().GenerateEquipment(cfg::Items::EQuality::BLUE)};
    const auto holdAndLetGo = [&](Vec2 point) {
        window.Press(point);
        app.Advance(0.1F);
        window.Release();
    };
    const struct {
        const char* button;
        bool (*opened)();
    } footer[] = {{"BtnItem", &IsOpen<DungeonItemView>}, {"BtnPartner", &IsOpen<PartnerView>}};
    for (const auto& [button, opened] : footer) {
        for (const float wait : {0.3F, 0.8F, 1.5F}) {
            SCOPED_TRACE(fmt::format("{} {} s after", button, wait));
            // The point is worked out before the bag covers the screen. The later tap goes to that
            // fixed point without looking the button up again, so anything still lying over it
            // would take the tap.
            const Vec2 place = *window.Aim(*window.Find(button));
            Open<DungeonItemView>(DungeonItemViewParam{.Equips = pieces});
            window.Tap(window.Find("Package")->Child(0));
            ASSERT_TRUE(window.Shows("轻触空白处关闭"));
            // Two taps on the same empty spot: the first closes only the piece's description, the
            // second closes the bag.
            holdAndLetGo({540, 60});
            Settle();
            EXPECT_FALSE(window.Shows("轻触空白处关闭"));
            holdAndLetGo({540, 60});
            ASSERT_FALSE(IsOpen<DungeonItemView>());

            app.Advance(wait);
            holdAndLetGo(place);
            Settle();
            EXPECT_TRUE(opened());
            // Either view may be the one just opened, so both are closed to begin the next round
            // from the bare dungeon screen.
            UI().CloseView<DungeonItemView>();
            UI().CloseView<PartnerView>();
            Settle();
        }
    }
}

// A player taps the word as often as the picture above it.
TEST_F(DungeonPopups, TheFooterAnswersATapOnTheWordUnderAnIcon) {
    Enter(BeastRealm);
    const struct {
        const char* button;
        bool (*opened)();
    } footer[] = {{"BtnItem", &IsOpen<DungeonItemView>}, {"BtnPartner", &IsOpen<PartnerView>}};
    for (const auto& [button, opened] : footer) {
        SCOPED_TRACE(button);
        const SceneObject& icon = *window.Find(button);
        // Half the height plus 20 below the icon's middle: for an icon 100 high this is y = -70,
        // which is 20 past its lower edge at -50.
        window.TapAt(icon.ToWorld({0, -icon.Height() * 0.5F - 20}));
        Settle();
        EXPECT_TRUE(opened());
        UI().CloseView<DungeonItemView>();
        UI().CloseView<PartnerView>();
        Settle();
    }
}

} // namespace
} // namespace Qingya::Testing
