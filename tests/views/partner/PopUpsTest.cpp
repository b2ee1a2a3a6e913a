/*
 * Opens the pop-ups of the partner screens one at a time with prepared parameters and checks the
 * texts, sprites and colours they draw, and which taps close them. Partners, equipment and the bag
 * are set up through the fixture before a view opens. Several tests chain steps on one screen, so
 * a later check depends on the taps before it. Pop-ups waiting in TemporaryViewDataModel's queue
 * show which closings move that queue on and which leave it alone.
 */
#include "SheetTest.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "views/home/main/MainView.h"
#include "views/partner/popups/GongFaDesView.h"
#include "views/partner/popups/PromoteGoodwillView.h"
#include "views/partner/popups/RewardItemView.h"
#include "views/partner/popups/SaoDangItemView.h"

namespace Qingya::View {
namespace {

using testing::ElementsAre;

class PartnerPopUps : public SheetTest {
protected:
    Handle<SceneObject> Cell(int index) { return window.Find("Scroll/Items")->Child(index); }
    // Looks only at the spine object's own active flag, so the object must exist in the cell even
    // when it does not glow.
    bool Glows(int index) { return Cell(index)->Find("Icon/LightSpine")->ActiveSelf(); }
};

TEST_F(PartnerPopUps, ATechniqueIsDescribedByItsStarsAndItsSchool) {
    const auto& skills = Config().Skill;
    // The star picks the description: {202, 2} must give Desc2, "Lv.2" and two lit stars out of
    // three. The last case goes one past the three stars drawn, where the text is empty and all
    // three are lit.
    const struct {
        Skill skill;
        std::string description;
        const char* school;
        const char* tint;
    } cases[] = {{{106, 3}, skills.Get(106).Desc3, "通用", "#75E575"},
                 {{202, 2}, skills.Get(202).Desc2, "金羽剑诀", "#FF9C54"},
                 {{301, 1}, skills.Get(301).Desc, "青云剑诀", "#1D95D2"},
                 {{1, 4}, "", "通用", "#B27D7D"}};
    for (const auto& [skill, description, school, tint] : cases) {
        SCOPED_TRACE(skill.Id());
        Open<GongFaDesView>(GongFaDesViewParam{.Skill = skill});
        Shot(fmt::format("GongFaDesView{}", skill.Id()));
        EXPECT_EQ(TextOf("Panel/Desc"), description);
        EXPECT_EQ(TextOf("Panel/Level"), fmt::format("Lv.{}", skill.Star()));
        EXPECT_EQ(TextOf("School/Text"), school);
        EXPECT_EQ(window.Find("School")->Get<Image>()->GetColor(), Color::Parse(tint));
        for (int star = 0; star < 3; ++star) {
            EXPECT_TRUE(Draws(window.Find("Stars")->Child(star), "CommonAtlas",
                              star < skill.Star() ? "Ty_Xingxing_1_1" : "Ty_Xingxing_1_2"));
        }
        TapBeside();
    }
}

TEST_F(PartnerPopUps, FavourLevelsAreAnnouncedInTurnAndOnlyTheFirstIntroducesThePartner) {
    Befriend(1);
    Friend(1)->Bloods = {1040, 1029, 1036};
    Friend(1)->Favorite = Friend(1)->NextFavoriteXp() / 2;
    // Tops the attribute up to 57.9 whatever the partner starts with. The view must then read
    // "57", which shows that the fraction is cut off and not rounded up to 58.
    Friend(1)->AddValue(AttrType::LD, 57.9F - Friend(1)->GetFinalRoleAttrValue(AttrType::LD), "test");
    // Befriending partner 2 twice brings the favour level to 2, the number read from FavoriteLevel
    // further down.
    Befriend(2);
    Befriend(2);
    // Queued before the first view opens, so closing that view has something to bring up next.
    Model<TemporaryViewDataModel>().EnViewQueue(
        [] { UI().OpenView<PromoteGoodwillView>({.partner = Friend(2)}); });

    Open<PromoteGoodwillView>(PromoteGoodwillViewParam{
        .partner = Friend(1), .Gongfas = {{101, 1}, {302, 2}, {305, 1}, {110, 1}, {311, 3}, {104, 1}}});
    Shot("PromoteGoodwillFirst");
    EXPECT_TRUE(window.Find("JoinTeam"));
    EXPECT_EQ(window.Find("BloodRoot")->ChildCount(), 3);
    EXPECT_EQ(TextOf("LiDao/Value"), "57");
    EXPECT_FLOAT_EQ(window.Find("FavoriteProgress")->Get<Image>()->FillAmount(), 0.5F);

    // Closing a technique's description does not move the queue on.
    Tap(window.Find("GongfaRoot")->Child(1));
    // Child 1 is {302, 2}, the only technique of the six with two stars, so this text can't come
    // from one of the others.
    EXPECT_TRUE(window.Shows("Lv.2"));
    TapBeside();
    EXPECT_EQ(TextOf("Panel/Name"), Friend(1)->Name);

    TapBeside();
    Shot("PromoteGoodwillLater");
    EXPECT_EQ(TextOf("Panel/Name"), Friend(2)->Name);
    EXPECT_EQ(TextOf("FavoriteLevel"), "2");
    // The negated "or" demands that all three are absent: a later favour level shows no joining,
    // bloods or techniques.
    EXPECT_FALSE(window.Find("JoinTeam") || window.Find("Blood") || window.Find("Stars"));
    TapBeside();
    EXPECT_FALSE(IsOpen<PromoteGoodwillView>());
}

TEST_F(PartnerPopUps, RewardsOpenTheirOwnTipsAndChangeNothing) {
    // Stays false unless the queue moves on, and the test ends by checking that closing the
    // rewards has not done so.
    bool released = false;
    Model<TemporaryViewDataModel>().EnViewQueue([&] { released = true; });
    // The cells follow the order equipment, treasures, external: 0 is the ring, 1 the robe, 2
    // treasure 537, and 3 the 3000 of item 1001.
    RewardItemViewParam rewards{.Equips = {{Piece(RedRing, FourAttrs()), 1}, {Piece(PurpleRobe), 2}},
                                .Treasures = {{537, 1}}};
    rewards.External.Set(1001, 3000);
    rewards.External.Set(1002, 50);
    Open<RewardItemView>(rewards);
    Shot("RewardItemView");
    EXPECT_TRUE(Glows(0) && !Glows(1) && !Glows(2));
    EXPECT_TRUE(Draws(Cell(1), "CommonAtlas", "Ty_Pinzhi_3_1"));
    EXPECT_EQ(Cell(3)->Get<Text>("Num")->GetText(), "3000");

    Tap(Cell(0));
    Shot("RewardEquipTips");
    std::vector<Color> stripes;
    for (const auto& row : window.Find("SecondaryAttr")->Children()) {
        stripes.push_back(row->Get<Image>()->GetColor());
    }
    const Color odd = Color::FromRgb(0xE0DDD6);
    const Color even = Color::FromRgb(0xCACAC0);
    EXPECT_THAT(stripes, ElementsAre(odd, even, odd, even));
    TapBeside();

    Tap(Cell(1));
    EXPECT_EQ(TextOf("Tip/Name"), NameOfItem(PurpleRobe));
    // The robe was made without secondary attributes, so the one value left is its main attribute.
    EXPECT_EQ(window.FindAll("Value").size(), 1U);
    EXPECT_FALSE(window.Find("Tip")->Find("Icon/LightSpine")->ActiveSelf());
    TapBeside();

    // An external reward has no tip of its own, so tapping its cell must open nothing.
    window.TapAt(Cell(3)->WorldPosition());
    EXPECT_FALSE(window.Find("Tip"));
    Tap(Cell(2));
    EXPECT_EQ(TextOf("Tip/Desc"), Config().Item.Get(537).Desc);

    // The treasure's tip is still open at this point, so the next check also proves that opening
    // the view again clears what the last showing left behind.
    Open<RewardItemView>(RewardItemViewParam{});
    Shot("RewardItemViewEmpty");
    EXPECT_FALSE(window.Find("Tip") || window.Find("Num"));
    Tap("确定");
    EXPECT_FALSE(IsOpen<RewardItemView>() || released);
    EXPECT_TRUE(Bag().empty());
}

TEST_F(PartnerPopUps, AnItemOfNoQualityIsShownWithoutAFrame) {
    const auto root = window.Show("RewardEquipTips");
    root->SetActive(true);
    auto& item = const_cast<cfg::Items::ItemCfg&>(Config().Item.Get(GreenSword));
    item.Quality = cfg::Items::EQuality::WHITE;
    // Called on the component itself, with no reward view around it, and only after the quality
    // has been changed, since this call fills in the tip.
    root->Get<RewardEquipTips>()->UpdateEquipTips(*Piece(GreenSword));
    EXPECT_TRUE(window.Shows(item.Name));
    EXPECT_FALSE(window.Find("Tip")->Get<Image>("BG")->GetSprite());
}

TEST_F(PartnerPopUps, ASweepsLootIsTakenOnceAndCannotBeLeftBehind) {
    HearYearsPlots();
    const auto before = Bag().size();
    const std::vector loot{Piece(BlueSword), Piece(RedSword), Piece(GreenSword), Piece(RedRing),
                           Piece(PurpleRobe)};
    Open<SaoDangItemView>(SaoDangItemViewParam{.Equips = loot});
    Shot("SaoDangItemView");
    // The loot is handed over in mixed order and must appear from red through purple and blue to
    // green. The two red pieces keep the order they were given in, and only they glow. The index
    // moves on in the second check, after Glows has read it.
    for (int index = 0; const int id : {RedSword, RedRing, PurpleRobe, BlueSword, GreenSword}) {
        EXPECT_EQ(Glows(index), index < 2);
        EXPECT_TRUE(DrawsItem(Cell(index++)->Find("Icon"), id));
    }

    TapBeside();
    // A tap beside the panel must not dismiss this view: confirming is the one way out, and
    // nothing is packed until then.
    EXPECT_THAT(window.Tappable(), ElementsAre(window.Find("BtnConfirm")));
    EXPECT_EQ(Bag().size(), before);

    // The position is read once up front, because the second tap must land on the same spot even
    // if the first has already removed the button. No settling comes between the two, so a double
    // tap may pack the five pieces only once.
    const Vec2 confirm = window.Find("BtnConfirm")->WorldPosition();
    window.TapAt(confirm);
    window.TapAt(confirm);
    Settle();
    EXPECT_EQ(Bag().size(), before + loot.size());
    // The elements are shared pointers, so this asks for the very pieces that were handed in and
    // not for equal copies.
    EXPECT_THAT(Bag(), testing::IsSupersetOf(loot));
    EXPECT_TRUE(IsOpen<MainView>() && !IsOpen<SaoDangItemView>());

    // The next sweep is shown on the same screen, and it packs only its own loot.
    const auto second = Piece(BlueSword);
    Open<SaoDangItemView>(SaoDangItemViewParam{.Equips = {second}});
    EXPECT_EQ(window.Find("Scroll/Items")->ChildCount(), 1);
    EXPECT_FALSE(Glows(0));
    Tap("BtnConfirm");
    Settle();
    EXPECT_EQ(Bag().size(), before + loot.size() + 1);
    // The total alone could hide a mix-up, so the new piece is also counted by its pointer.
    EXPECT_EQ(std::ranges::count(Bag(), second), 1);
}

} // namespace
} // namespace Qingya::View
