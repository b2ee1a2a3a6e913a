/*
 * Runs the ad service, the analytics services and the QR code maker inside a simulated application
 * and checks what reaches the outside. ScriptedKits, RecordingAnalytics and ScriptedCloud record
 * calls and let a test inject events or replies, so they are installed before the service under
 * test is created or started. Ad results come back through a callback into the fixture's list, and
 * app.Advance moves the clock that the countdown and the periodic reports depend on.
 */
#include "framework/security/Digests.h"
#include "platform/core/Files.h"
#include "services/ads/TopOnAd.h"
#include "services/analytics/AnalyticsSetting.h"
#include "services/analytics/TolvanAnalytics.h"
#include "services/loader/Loader.h"
#include "services/platform/PluginBridgeService.h"
#include "support/platform/TestWindow.h"
#include "support/services/RecordingAnalytics.h"
#include "support/services/ScriptedCloud.h"
#include "support/services/ScriptedKits.h"

namespace Qingya::Testing {
namespace {

using namespace Services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The window is built from app, so app has to stay declared before it.
class AdTest : public testing::Test {
protected:
    // Each call adds an entry, so the list shows how often the listener ran as well as what it was
    // told.
    Action<bool> Listener() {
        return [this](bool rewarded) { results.push_back(rewarded); };
    }

    TestApplication app;
    TestWindow window{app};
    std::vector<bool> results;
};

TEST_F(AdTest, ReportsTheRewardOnCloseToTheLatestCallerOnly) {
    const auto kits = ScriptedKits::Install();
    const auto analytics = RecordingAnalytics::Install();
    TopOnAd ad;
    EXPECT_THAT(kits->TakeCalls(), ElementsAre("ads.subscribe", "ads.load reward", "ads.channel Channel_1001",
                                               "ads.log false", "ads.init  "));

    ad.ShowVideoAd([](bool) { ADD_FAILURE() << "was replaced"; }, "other");
    // This reward is earned under the first caller. It does not carry over to the second one,
    // whose ad closes with false because a ReplayRewardEarned does not count as its reward either.
    kits->Video(VideoEvent::RewardEarned);
    ad.ShowVideoAd(Listener(), " ", "revive");
    for (const VideoEvent event : {VideoEvent::Started, VideoEvent::ReplayRewardEarned, VideoEvent::Closed}) {
        kits->Video(event);
    }
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(analytics->Events, ElementsAre("AdShow reward revive 3"));

    // With no video ready the player gets a message and the listener is not called, so the list
    // still holds the single false from before.
    kits->VideoReady = false;
    ad.ShowVideoAd(Listener());
    app.Advance(0.5F);
    EXPECT_TRUE(window.Shows("广告正在加载，请稍后..."));
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdTest, TheStandInPaysAfterElevenRealSecondsAndNotWhenClosedEarly) {
    TopOnAd ad;
    App().SetTimeScale(2);
    ad.ShowVideoAd(Listener());
    app.Advance(3.5F);
    EXPECT_TRUE(window.Find("8"));
    window.Shot("AdCard");
    window.Tap("BtnClose");
    EXPECT_THAT(results, ElementsAre(false));

    ad.ShowVideoAd(Listener());
    // 10.8 seconds are just short of the eleven and 0.4 more pass them. The countdown starts
    // afresh, with nothing kept from the card closed early.
    app.Advance(10.8F);
    EXPECT_THAT(results, ElementsAre(false));
    app.Advance(0.4F);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(window.Texts(), IsEmpty());
}

// Creating the ad service clears ad folders from the data folder. The links lead to a folder
// outside it, whose file must survive although TTCache goes with its subfolder and the link inside
// it.
TEST_F(AdTest, ThePurgeFollowsNoLink) {
    const TemporaryFolder outside;
    const auto& data = app.DataFolder();
    for (const auto& folder : {outside.Path() / "ksadsdk", data / "TTCache/deep", data / "UserData"}) {
        CreatePrivateFolder(folder);
        WriteFile(folder / "file", "kept");
    }
    for (const char* link : {"cache", "Download", "TTCache/link"}) {
        create_directory_symlink(outside.Path(), data / link);
    }
    const TopOnAd ad;
    EXPECT_FALSE(exists(data / "TTCache"));
    EXPECT_TRUE(exists(data / "UserData/file"));
    EXPECT_TRUE(exists(outside.Path() / "ksadsdk/file"));
}

TEST(Analytics, TheKitGetsPaymentsWithTheirCentsAndPropertiesAsText) {
    TestApplication app;
    const auto kits = ScriptedKits::Install();
    AnalyticsService& analytics = AnalyticsService::Instance();
    // Events tracked before Startup are dropped, not queued, which is why TooEarly is missing from
    // the calls below.
    analytics.Track("TooEarly");
    app.Await(analytics.Startup());
    analytics.TrackPay(
        {.payAmount = 199, .payReason = "pack", .payChannel = PayChannel::WeChatPay, .quantity = 1});
    // The amount is in cents, so 99 becomes 0.99. It is not multiplied by the quantity of 2.
    analytics.TrackPay(
        {.payAmount = 99, .payReason = "pack", .payChannel = PayChannel::GoogleIAP, .quantity = 2});
    analytics.Track("Year", {{"age", 16}, {"luck", 0.5}});
    EXPECT_THAT(kits->TakeCalls(),
                ElementsAre("analytics.log false", "analytics.start  Channel_1001",
                            "analytics.pay 1.99 4 pack 1 1.99", "analytics.pay 0.99 9 pack 2 0.99",
                            R"(analytics.event Year [("age", "16"), ("luck", "0.5")])"));
}

TEST(Analytics, WebReportsAreSignedAndCarryNothingOfTheOneBefore) {
    TestApplication app;
    const auto cloud = ScriptedCloud::Install();
    AnalyticsSetting& setting = AnalyticsSetting::Instance();
    setting.tolvanUrl = "https://stats.test";
    setting.tolvanAppId = "a b";
    setting.tolvanSecretKey = "key";
    Loader::SaveLoaderInfo(LoaderInfo{.userId = 42});
    cloud->Answer("QueryGravityUser", R"({"data":{"channel":"wx_channel"}})");
    cloud->Respond("video", WebResponse::Reply(200, ""));
    cloud->Respond("online_time", WebResponse::Reply(500, ""));

    TolvanAnalytics web;
    app.Await(web.Startup());
    web.TrackAdShow({.adUnitId = "unit", .name = "n", .state = 2});
    EXPECT_THAT(cloud->Requests.back().Body, HasSubstr("&name=n&type=2&unitId=video&sign="));

    // Reports of online time go out every 30 seconds, so 61 seconds hold two, and each failure is
    // logged on its own. The requests before them are the user query and the video report, which
    // puts the first at index 2.
    app.Advance(61);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("500"), HasSubstr("500")));
    EXPECT_EQ(cloud->Requests.at(2).Url, "https://stats.test/online_time");
    // The signature is made over the unescaped values sorted by name, with the secret key at the
    // end, while the body keeps its own order and escapes the space as %20. The name, type and
    // unitId of the earlier video report must not turn up in either.
    EXPECT_EQ(cloud->Requests.at(2).Body,
              "appid=a%20b&userId=42&platform=1&source=3&node=1&timestamp=1773547230&len=30&sign=" +
                  Velk::MD5::GetHash(
                      "appid=a b&len=30&node=1&platform=1&source=3&timestamp=1773547230&userId=42&key"));
}

TEST(PluginBridge, AQrCodeGrowsWithItsErrorCorrection) {
    // 21 and 25 modules, and four of quiet zone on each side.
    EXPECT_EQ(PluginBridgeService::GenQRCode("qingya.test", 3, 0)->Size(), (Vec2{87, 87}));
    EXPECT_EQ(PluginBridgeService::GenQRCode("qingya.test", 3, 3)->Size(), (Vec2{99, 99}));
    EXPECT_THROW(PluginBridgeService::GenQRCode("qingya.test", 3, 4), std::invalid_argument);
}

} // namespace
} // namespace Qingya::Testing
