/*
 * Opens the notice, age rating and more-games screens against scripted services and checks what
 * they show and how they close. The notice view has two modes: text passed in is shown as it is,
 * while IsNotice asks the server and waits. The scripted cloud decides whether that request is
 * held up, answered or fails.
 */
#include "views/home/notice/NoticeView.h"

#include "platform/assets/Sprite.h"
#include "support/services/ScriptedCloud.h"
#include "support/views/ScreenTest.h"
#include "views/home/notice/AgeFitterView.h"
#include "views/home/notice/PushGameView.h"

namespace Qingya::View {
namespace {

using NoticeScreens = Testing::ScreenTest;
using Services::HTOriginData;

TEST_F(NoticeScreens, TheServersNoticeWaitsForTheNetworkAndCanBeLeft) {
    const auto cloud = Testing::ScriptedCloud::Install();
    cloud->Reach = NetworkReachability::NotReachable;
    Open<NoticeView>(NoticeViewParam{.IsNotice = true});
    // The board is absent while the request waits, but the way back works.
    EXPECT_FALSE(window.Find("Bg"));
    Tap("返回");
    EXPECT_FALSE(IsOpen<NoticeView>());

    // The request that was given up does not write over the next page.
    Open<NoticeView>(NoticeViewParam{.Title = "规则", .Content = "不许空着"});
    // The network returns while the other page is open, the moment at which the first request
    // could finish.
    cloud->Reach = NetworkReachability::ViaLocalAreaNetwork;
    Settle();
    EXPECT_TRUE(window.Shows("不许空着"));

    Open<NoticeView>(NoticeViewParam{.IsNotice = true});
    Shot("Notice");
    EXPECT_TRUE(window.Shows("山门告示"));

    cloud->Answer("GetNotice", R"({"errorCode": -1, "errorMessage": "山门已闭"})");
    Open<NoticeView>(NoticeViewParam{.IsNotice = true});
    EXPECT_TRUE(window.Shows("山门已闭"));
    EXPECT_TRUE(window.Find("公告"));

    // The failure's own reason must not reach the player, who is shown the view's fixed sentence.
    cloud->Respond("GetNotice", WebResponse::ConnectionFailure("Request timeout"));
    Open<NoticeView>(NoticeViewParam{.IsNotice = true});
    EXPECT_TRUE(window.Shows(std::string(NoticeView::Unreachable)));
    EXPECT_FALSE(window.Shows("Request timeout"));
    app.TakeErrors();
}

TEST_F(NoticeScreens, TheAgeRatingCloses) {
    Open<AgeFitterView>();
    Shot("Age");
    EXPECT_TRUE(window.Shows("十二周岁"));
    Tap("BtnClose");
    EXPECT_FALSE(IsOpen<AgeFitterView>());
}

// Serves four games without a network and keeps the target of the last jump, which the test reads
// back.
struct FourOtherGames final : Services::IPushGame {
    bool IsHaveData() const override { return true; }
    Task<> PullData() override { co_return; }
    std::vector<std::shared_ptr<HTOriginData>> GetDataList() const override {
        std::vector<std::shared_ptr<HTOriginData>> games;
        for (const char* id : {"a", "b", "c", "d"}) {
            games.push_back(std::make_shared<HTOriginData>(
                HTOriginData{.appid = id, .spIcon = Assets().LoadNow<Sprite>("WindowIcon")}));
        }
        return games;
    }
    void ClearRes() override {}
    void NavigateToMiniProgram(const Services::ToMiniProgramData& target) override { Visited = target.Appid; }

    std::string Visited;
};

TEST_F(NoticeScreens, MoreGamesJumpsToTheOneTapped) {
    const auto games = std::make_shared<FourOtherGames>();
    Game().RegisterUtility<Services::IPushGame>(games);
    Open<PushGameView>();
    Shot("MoreGames");
    ASSERT_EQ(window.FindAll("BtnPlay").size(), 4U);
    Tap("BtnPlay");
    // Four buttons share the name, and the tap lands on that of the last game in the list.
    EXPECT_EQ(games->Visited, "d");
    Tap("BtnClose");
    EXPECT_FALSE(IsOpen<PushGameView>());
}

} // namespace
} // namespace Qingya::View
