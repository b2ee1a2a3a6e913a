/*
 * Edits the partner team through its screen and compares the result with TeamModel. Taps on seats
 * and on the partner list change only the choice on the screen, and the team itself changes when
 * it is saved. The last test follows a saved change through to a partner's attributes and to the
 * sheet lying under the team screen.
 */
#include "views/partner/team/TeamView.h"

#include "SheetTest.h"
#include "game/GameIds.h"
#include "game/team/TeamModel.h"
#include "views/partner/sheet/PartnerView.h"

namespace Qingya::View {
namespace {

using testing::ElementsAre;
using testing::Pair;

class TeamEditor : public SheetTest {
protected:
    // The handle is empty when the list has no cell at that index.
    Handle<ItemPartnerHandler> Listed(int index) {
        return window.Find("Partners")->Get<PartnerTeamListAdapter>()->CellAt(index);
    }
    void TapListed(int index) { Tap(&Listed(index)->Object()); }

    // Partners' ids by position.
    static std::map<int, int> SavedTeam() {
        std::map<int, int> team;
        for (const auto& [position, partner] : Model<TeamModel>().Members()) {
            team[position] = partner->ID();
        }
        return team;
    }
};

TEST_F(TeamEditor, APartnerTakesTheLowestFreeSeatAndNobodyShifts) {
    // Partner 1 is befriended twice and so comes last: the list reads 2, 3, 4, 5, 6, 1. Partners 1
    // to 5 already hold seats 1, 3, 4, 5 and 6.
    for (const int id : {1, 2, 3, 4, 5, 6, 1}) {
        Befriend(id);
    }
    Open<TeamView>();
    Shot("TeamView");
    EXPECT_EQ(Listed(5)->Name->GetText(), Friend(1)->Name);
    EXPECT_FALSE(Listed(6));

    // Index 4 is partner 6, who finds no free seat and so stays unselected.
    const int sixth = 4;
    TapListed(sixth);
    EXPECT_FALSE(Listed(sixth)->selected->ActiveSelf());

    Tap("Seat5");
    TapListed(0);
    EXPECT_FALSE(Listed(0)->selected->ActiveSelf());
    // Partner 4 has left seat 5 and partner 2 seat 3. Partner 6 must take the lower one, while 3
    // and 5 stay put.
    TapListed(sixth);
    EXPECT_EQ(TextOf("Seat3/HeadIcon/Name"), Friend(6)->Name);
    EXPECT_FALSE(window.Find("Seat5/HeadIcon"));

    Tap("保存队伍");
    EXPECT_THAT(SavedTeam(), ElementsAre(Pair(1, 1), Pair(3, 6), Pair(4, 3), Pair(6, 5)));
    EXPECT_TRUE(IsOpen<TeamView>());
}

TEST_F(TeamEditor, AnUnsavedChoiceIsForgottenAndASaveIsAnnouncedOnce) {
    Open<TeamView>();
    Shot("TeamViewEmpty");
    Tap("BtnClose");
    Befriend(1);
    // The second showing proves that the removal made in the first was dropped.
    for (int showing = 0; showing < 2; ++showing) {
        Open<TeamView>();
        EXPECT_TRUE(window.Find("Seat1/HeadIcon"));
        Tap("Seat1");
        Tap("BtnClose");
    }
    EXPECT_THAT(SavedTeam(), ElementsAre(Pair(1, 1)));

    Open<TeamView>();
    Tap("Seat1");
    Tap("保存队伍");
    EXPECT_TRUE(SavedTeam().empty());
    // The screen has been opened four times by now, and one save must still give one message.
    EXPECT_EQ(window.FindAll("队伍保存成功").size(), 1U);
}

TEST_F(TeamEditor, APartnerLeftOutLosesTheTeamBonusAndTheSheetShowsIt) {
    Friend(1)->Bloods = {BloodIds::BenYuanShengTi};
    Befriend(1);
    const AttrType raised = Config().Blood.Get(BloodIds::BenYuanShengTi).BloodAttr.begin()->first;
    const float inTeam = Friend(1)->GetFinalRoleAttrValue(raised);
    Open<PartnerView>(PartnerViewParam{});
    Tap(Friend(1)->Name);
    const auto before = window.Texts();

    Tap("队伍");
    Tap("Seat1");
    Tap("保存队伍");
    Tap("BtnClose");
    app.Advance(5);
    EXPECT_LT(Friend(1)->GetFinalRoleAttrValue(raised), inTeam);
    // All texts on the window are compared, so the team screen has to be closed first, or its own
    // labels would make the difference.
    EXPECT_NE(window.Texts(), before);
    EXPECT_TRUE(window.Find(Friend(1)->GetFinalShowString(AttrType::ATTK)));
}

} // namespace
} // namespace Qingya::View
