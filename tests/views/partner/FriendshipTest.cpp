/*
 * Follows one partner through two years, from the first talk to a seat in the team. Talk plays one
 * whole conversation at the sect and leaves the announcement of the new level open, so each caller
 * closes that itself before going on. The later steps build on the favour and the history that
 * these talks leave behind.
 */
#include "SheetTest.h"
#include "game/team/TeamModel.h"
#include "views/home/main/MainView.h"
#include "views/partner/plot/PlotView.h"
#include "views/partner/popups/PromoteGoodwillView.h"

namespace Qingya::View {
namespace {

class Friendship : public SheetTest {
protected:
    // Visits the first partner at the sect, and takes the first answer each time.
    void Talk() {
        HearYearsPlots();
        Settle();
        UI().CloseAllView();
        // With all others hidden, the building lists one partner and IconBg can mean no one else.
        for (const PartnerPtr& partner : Model<PartnersModel>().Partner()) {
            partner->IsShow = partner == Friend(1);
        }
        Open<MainView>();
        Tap(window.Find("宗门")->Parent()->Parent()->Get("Building"));
        Tap("IconBg");
        for (int taps = 0; IsOpen<PlotView>(); ++taps) {
            ASSERT_LT(taps, 10) << "The talk does not end.";
            ASSERT_FALSE(IsOpen<PromoteGoodwillView>()) << "The announcement waits for the talk's end.";
            // FindAll returns the last entry first, so back() is the first answer. A page without
            // answers is passed with BtnNext.
            const auto answers = window.FindAll("Content/Text");
            Tap(answers.empty() ? window.Find("BtnNext") : answers.back());
        }
    }
};

TEST_F(Friendship, APartnerIsMetBefriendedLevelledAndPutInTheTeam) {
    Talk();
    EXPECT_TRUE(window.Shows("加入队伍"));
    EXPECT_EQ(window.Find("GongfaRoot")->ChildCount(), 3);
    Shot("FriendshipFirst");
    TapBeside();
    Tap("BtnClose");

    NextYear();
    Talk();
    EXPECT_EQ(TextOf("Panel/FavoriteLevel"), "2");
    TapBeside();
    Tap("BtnClose");

    Tap("BtnShowPartner");
    Tap(Friend(1)->Name);
    EXPECT_EQ(TextOf("FavourBadge/Text"), "2");
    Tap("过往");
    EXPECT_TRUE(window.Shows(Config().PlotPartner.Get(Friend(1)->plot.PlotHistory.at(0)).Content));

    // The first level has seated the partner already.
    Tap("队伍");
    Tap("Seat1");
    Tap("保存队伍");
    EXPECT_TRUE(Model<TeamModel>().Members().empty());
    Tap(Friend(1)->Name);
    Tap("保存队伍");
    EXPECT_EQ(Model<TeamModel>().Members().At(1), Friend(1));

    Tap("BtnClose");
    Tap("BtnClose");
    EXPECT_TRUE(window.Find("下一年"));
}

} // namespace
} // namespace Qingya::View
