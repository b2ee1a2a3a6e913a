/*
 * Tests the character sheet: equipment and bag, the tabs, the row of characters, the progress bar
 * and the panels that describe an entry. The tests prepare the hero, the partners and the bag
 * through the models, open the sheet with OpenSheet and reach its parts through Slot, Entry and
 * Cell. Entry 0 is the hero and the befriended partners follow. Since the sheet and its cells are
 * used again, many checks make sure that nothing of the former character, piece or showing is
 * left.
 */
#include "views/partner/sheet/PartnerView.h"

#include "SheetTest.h"
#include "game/team/TeamSystem.h"
#include "game/techniques/SkillSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "views/partner/popups/GongFaDesView.h"
#include "views/partner/popups/XinFaDesView.h"

namespace Qingya::View {
namespace {

using cfg::Items::EquipSlot;
using testing::ElementsAre;

class PartnerSheet : public SheetTest {
protected:
    void OpenSheet(bool inDungeon = false) { Open<PartnerView>(PartnerViewParam{.isFuBen = inDungeon}); }

    Handle<SceneObject> Slot(int index) { return window.Find("Figure/Equipments")->Child(index); }
    Handle<SceneObject> Entry(int index) { return window.Find("RolesScroll/Roles")->Child(index); }
    // Asks the list for the cell at a position, because the children of a recycling list need not
    // be in the order of its data. The handle is empty when there is no such cell, which the tests
    // use to see that the bag has shrunk.
    Handle<SceneObject> Cell(std::string_view list, int index) {
        return window.Find(list)->Get<RecyclingList>()->CellAt(index);
    }
    float BarValue() { return window.Find("Figure/Bar")->Get<Slider>()->Value(); }
};

TEST_F(PartnerSheet, EquipmentIsWornReplacedAndTakenOff) {
    const auto blue = PieceInBag(BlueSword);
    const auto red = PieceInBag(RedSword, FourAttrs());
    OpenSheet();
    Shot("SheetEmpty");
    // The text is kept before anything is worn, so that the check after wearing can tell that the
    // attack has changed.
    const std::string bareAttack = window.Find("Attrs/Combat")->Child(0)->Get<Text>("Value")->GetText();

    Tap("行囊");
    // The red piece is listed first although it was added second, so the blue one is at position
    // 1.
    Tap(Cell("Equips", 1));
    Shot("SheetWear");
    EXPECT_TRUE(window.Shows("+12.5%"));
    EXPECT_FALSE(window.Shows("已穿戴"));
    Tap("穿戴");
    EXPECT_EQ(Hero().InEquipEquipment(EquipSlot::HAND), blue);
    EXPECT_FALSE(window.Find("Tips"));
    EXPECT_FALSE(Cell("Equips", 1));
    EXPECT_NE(window.Find("Attrs/Combat")->Child(0)->Get<Text>("Value")->GetText(), bareAttack);

    Tap(Cell("Equips", 0));
    Shot("SheetReplace");
    EXPECT_TRUE(window.Shows(NameOfItem(BlueSword)) && window.Shows(NameOfItem(RedSword)));
    EXPECT_TRUE(window.Shows("+30%"));
    // The worn and the chosen piece are shown side by side, but only one of them offers a button.
    EXPECT_EQ(window.FindAll("ButtonEquip").size(), 1U);
    Tap("替换");
    EXPECT_THAT(Bag(), ElementsAre(blue));
    EXPECT_TRUE(Draws(Slot(0)->Find("Icon"), "CommonAtlas", "Ty_Pinzhi_5_1"));
    EXPECT_TRUE(Slot(0)->Find("LightSpine")->ActiveSelf());
    // The glow belongs to the red piece. It is on in the slot and must be off in the cell that now
    // holds the blue one.
    EXPECT_FALSE(Cell("Equips", 0)->Find("Icon/LightSpine")->ActiveSelf());

    // The panel that showed the red piece keeps nothing of it.
    Tap(Cell("Equips", 0));
    EXPECT_EQ(window.FindAll("+30%").size(), 1U);
    TapBeside();
    EXPECT_FALSE(window.Find("Tips"));

    Tap(Slot(0));
    EXPECT_FALSE(window.Shows(NameOfItem(BlueSword)));
    Tap("卸下");
    // A piece taken off goes to the end of the bag, whatever its place in the sheet's list.
    EXPECT_THAT(Bag(), ElementsAre(blue, red));
    EXPECT_TRUE(Draws(Slot(0)->Find("Icon"), "IconAtlas", "Slot_1"));
    EXPECT_FALSE(Slot(0)->Find("IconHead")->ActiveSelf() || Slot(0)->Find("LightSpine")->ActiveSelf());
    // Nothing is worn any more, so pressing the empty slot must not open a panel.
    window.TapAt(Slot(0)->WorldPosition());
    EXPECT_FALSE(window.Find("Tips"));
}

TEST_F(PartnerSheet, APieceGoesToTheCharacterShown) {
    Befriend(1);
    const auto robe = PieceInBag(PurpleRobe);
    OpenSheet();
    Tap(Entry(1));
    Tap("行囊");
    Tap(Cell("Equips", 0));
    Tap("穿戴");
    EXPECT_THAT(Friend(1)->Equipment(), ElementsAre(robe));
    EXPECT_TRUE(DrawsItem(Slot(1)->Find("IconHead"), PurpleRobe));
    Shot("SheetEmptyBag");

    // The robe belongs to the partner alone, so slot 1 must be blank again when the hero is shown.
    Tap(Entry(0));
    EXPECT_FALSE(Slot(1)->Find("IconHead")->ActiveSelf());
}

// The lock comes with the parameter of one showing. The second OpenSheet leaves it false, so the
// bag and the button to take a piece off must be back, and the panel left open in the dungeon must
// be gone.
TEST_F(PartnerSheet, ADungeonLocksEquipmentAndTeamOnlyForThatShowing) {
    System<ItemSystem>().Equip(Hero(), PieceInBag(GreenSword));
    OpenSheet(true);
    EXPECT_FALSE(window.Find("BtnPackage") || window.Find("BtnTeam"));
    Tap(Slot(0));
    EXPECT_TRUE(window.Shows("已穿戴"));
    EXPECT_FALSE(window.Find("ButtonEquip"));
    UI().CloseView<PartnerView>();

    OpenSheet();
    EXPECT_FALSE(window.Find("Tips"));
    EXPECT_TRUE(window.Find("BtnPackage/RedDot"));
    Tap("行囊");
    EXPECT_FALSE(window.Find("BtnPackage/RedDot"));
    Tap(Slot(0));
    EXPECT_TRUE(window.Shows("卸下"));
}

TEST_F(PartnerSheet, EveryShowingStartsAfreshWithoutDoubledRows) {
    Befriend(1);
    OpenSheet();
    // Leaves the second character, another tab, the open bag and its second list behind, all of
    // which the next showing has to reset.
    Tap(Entry(1));
    Tap("血脉");
    Tap("行囊");
    Tap("道具");
    EXPECT_EQ(window.Find("BtnPackage/Arrow")->Scale().y, -1);
    Tap("BtnClose");

    Befriend(2);
    // The view is opened twice in a row without being closed, so rows that were added and not
    // replaced would show up in the counts. Three characters are the hero and two partners.
    UI().OpenView<PartnerView>({});
    OpenSheet();
    EXPECT_EQ(window.Find("RolesScroll/Roles")->ChildCount(), 3);
    EXPECT_EQ(window.Find("Attrs/Base")->ChildCount(), 3);
    EXPECT_EQ(window.Find("Attrs/Combat")->ChildCount(), 6);
    EXPECT_EQ(window.Find("Figure/Equipments")->ChildCount(), 4);
    EXPECT_THAT(window.FindAll("Select"), ElementsAre(Entry(0)->Find("Select")));
    EXPECT_EQ(TextOf("Figure/Name/Text"), Hero().Name);
    EXPECT_TRUE(window.Find("Pages/Gongfas"));
    EXPECT_FALSE(window.Find("Pages/Bloods") || window.Find("Package"));
    EXPECT_EQ(window.Find("BtnPackage/Arrow")->Scale().y, 1);
    // The bag was left on 道具, yet it must open on the equipment again.
    Tap("行囊");
    EXPECT_TRUE(window.Find("Package/Equips"));
}

TEST_F(PartnerSheet, TheOpenTabFollowsTheCharacter) {
    const int plain = 1001;
    const int finest = 1029;
    // Four ids are given but three rows are expected, sorted with the finest first and the plain
    // one last, whatever their order here.
    Hero().Bloods = {finest, 1040, plain, 999999};
    System<TreasureSystem>().AddTreasure(513);
    System<TreasureSystem>().AddTreasure(537);
    Befriend(2);
    Friend(2)->Bloods = {};
    Friend(2)->plot.PlotHistory = {32101, 32102};
    OpenSheet();

    Tap("血脉");
    Shot("SheetBloods");
    // The container is kept across the change of character, so the later count of 0 shows that the
    // hero's rows were removed from it.
    const auto bloods = window.Find("Bloods/Entries");
    ASSERT_EQ(bloods->ChildCount(), 3);
    EXPECT_EQ(bloods->Child(0)->Get<SkeletonGraphic>("BloodName/Spine")->Animation(), "PGFX_601");
    EXPECT_FALSE(bloods->Child(2)->Find("BloodName/Spine")->ActiveSelf());
    EXPECT_TRUE(Draws(bloods->Child(2)->Find("BloodName"), "CommonAtlas", "Denglu_Xuemai_Di_1_1"));
    Tap(Entry(1));
    EXPECT_EQ(bloods->ChildCount(), 0);

    Tap("过往");
    Shot("SheetHistory");
    EXPECT_EQ(Cell("History", 1)->Get<Text>("TextContent")->GetText(),
              Config().PlotPartner.Get(32102).Content);
    // The hero has no history page, so the sheet must leave that tab by itself and offer the
    // treasures.
    Tap(Entry(0));
    EXPECT_FALSE(window.Find("Pages/History"));
    EXPECT_TRUE(window.Shows("法宝"));

    // The red treasure comes first, though it was found second.
    for (const auto& [index, id] : {std::pair{0, 537}, {1, 513}}) {
        Tap(Cell("Fabaos", index));
        EXPECT_EQ(TextOf("Tip/Name"), NameOfItem(id));
        EXPECT_EQ(TextOf("Tip/Quality"), "【" + Config().Treasure.Get(id).QulityName + "】");
        Shot(fmt::format("SheetTreasure{}", id));
        // The tip is closed before the next cell is tapped, and the check below makes sure that it
        // went.
        TapBeside();
        EXPECT_FALSE(window.Find("FabaoTips"));
    }
}

TEST_F(PartnerSheet, TheBarShowsExperienceOrFavourAndSaysWhenItIsFull) {
    Befriend(1);
    Friend(1)->Favorite = 15;
    Hero().Xp = 3;
    OpenSheet();
    EXPECT_EQ(TextOf("Bar/Progress"), fmt::format("3/{}", Hero().GetNexLvXp()));
    Tap(Entry(1));
    Shot("SheetFavour");
    EXPECT_EQ(TextOf("Bar/Progress"), fmt::format("15/{}", Friend(1)->NextFavoriteXp()));
    EXPECT_FLOAT_EQ(BarValue(), 15.0F / static_cast<float>(Friend(1)->NextFavoriteXp()));
    // Experience and favour have separate fills on the same bar, and only the one that fits the
    // character may be active.
    EXPECT_TRUE(window.Find("FavourFill") && !window.Find("XpFill"));

    Friend(1)->AddValue(AttrType::LD, 700, AttrSource::Plot);
    // Tells the open sheet that the value has changed. The new figure must appear without opening
    // the sheet again.
    Game().SendEvent<TeamSystem::AttrUpdataEvent>();
    EXPECT_TRUE(window.Find(Friend(1)->GetFinalShowString(AttrType::LD)));

    // One level beyond the number of rows, so no row is left to give a next amount. A table of 10
    // rows would make this level 11.
    Hero().Level = static_cast<int>(Config().MainRoleUpXp.DataList().size()) + 1;
    Hero().Xp = MainRole::NoMoreXp;
    Tap(Entry(0));
    EXPECT_TRUE(window.Shows("经验已满"));
    EXPECT_EQ(BarValue(), 1);
    // The level equals the number of thresholds, which is the highest a partner can reach.
    Friend(1)->FavoriteLevel = static_cast<int>(Friend(1)->Cfg().PredicateFavorability.size());
    Tap(Entry(1));
    EXPECT_TRUE(window.Shows("好感已满"));
}

TEST_F(PartnerSheet, ALongLifeScrollsAndItsRecycledCellsOpenTheirOwnDescriptions) {
    for (const auto& partner : Config().Partner.DataList()) {
        Befriend(partner.ID);
    }
    for (const auto& equip : Config().Equip.DataList()) {
        PieceInBag(equip.ID);
    }
    for (const int id : {RedSword, PurpleRobe, 2503, RedRing}) {
        System<ItemSystem>().Equip(Hero(), PieceInBag(id));
    }
    for (const auto& treasure : Config().Treasure.DataList()) {
        System<TreasureSystem>().AddTreasure(treasure.ID);
    }
    auto& skills = Hero().SkillData().Skills;
    skills.clear();
    for (int index = 0; index < 24; ++index) {
        // Gives the ids 101 to 112 and then 301 to 312, with levels going round 1, 2, 3. Index 22
        // becomes 301 + 22 % 12 = 311, the skill whose text is expected below.
        skills.emplace_back((index < 12 ? 101 : 301) + index % 12, index % 3 + 1);
    }
    Hero().Name = "青崖山下闲人";
    OpenSheet();
    Shot("SheetFull");

    // Scrolls far down so that the cells are used again for later skills. A cell that kept its
    // first skill would open the wrong description.
    window.Wheel("Pages/Gongfas", 40);
    Settle();
    Tap(Cell("Gongfas", 22));
    EXPECT_EQ(TextOf("Panel/Desc"), Config().Skill.Get(311).Desc2);
    TapBeside();
    EXPECT_FALSE(IsOpen<GongFaDesView>());

    Tap("XinfaSlot");
    Shot("XinFaDesView");
    EXPECT_EQ(TextOf("Panel/Desc"), Config().XinFa.Get(Hero().Xinfa).Desc);
    TapBeside();
    EXPECT_FALSE(IsOpen<XinFaDesView>());

    // Brings the later characters into view, since entry 8 has to be visible before it can be
    // tapped.
    window.Drag("RolesScroll", {-900, 0});
    Tap("法宝");
    Shot("SheetTreasures");
    Tap(Entry(8));
    EXPECT_EQ(TextOf("Figure/Name/Text"), Friend(8)->Name);
    Tap("行囊");
    Shot("SheetBag");
}

} // namespace
} // namespace Qingya::View
