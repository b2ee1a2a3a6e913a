/*
 * Drives the loader through its dialogs with a scripted cloud in place of the network and a clock
 * that moves by frames. A test scripts replies or holds requests, launches, and then follows the
 * words on the window from the agreement through login, account check and content update to the
 * game scene. Holding a request freezes the loader at that step, and setting the held Response
 * lets it go on. Preferences outlive a restart while the cloud is installed anew, so replies have
 * to be scripted after Restart and before the launch.
 */
#include "LoaderFixture.h"
#include "platform/core/Files.h"
#include "services/analytics/AnalyticsSetting.h"
#include "services/cloud/TapTapService.h"
#include "services/loader/LoaderSetting.h"
#include "services/local/LocalBackend.h"
#include "services/payments/SdkBridges.h"
#include "services/platform/BuglyService.h"
#include "support/platform/TestAssets.h"
#include "support/services/RecordingAnalytics.h"
#include "support/services/ScriptedCloud.h"
#include "support/services/ScriptedKits.h"

namespace Qingya::Testing {
namespace {

using namespace Services;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class LoaderTest : public LoaderFixture {
protected:
    void Restart() {
        app.Restart();
        window.Open();
        cloud = ScriptedCloud::Install();
    }

    // An ASSERT that fails in here ends this helper but not the test that called it.
    void ComeToLoginPanel() {
        Agree();
        Launch();
        ASSERT_TRUE(ComesToShow("游客登录"));
    }

    std::shared_ptr<ScriptedCloud> cloud = ScriptedCloud::Install();
};

TEST_F(LoaderTest, FirstLaunchTakesTwoTapsAndTheSecondNoneWithoutAnyNetwork) {
    // Does not use Restart, which would replace the cloud: one cloud has to see both launches for
    // the count of requests at the end to cover them.
    const auto launchAsShipped = [this] {
        app.Restart();
        window.Open();
        App().SetWebTransport(cloud);
        LocalBackend::Install();
        Launch();
    };
    cloud->Reach = NetworkReachability::NotReachable;

    launchAsShipped();
    ASSERT_TRUE(ComesToShow("入山之前"));
    window.Shot("LoaderAgreement");
    window.Tap("同意");
    EXPECT_EQ(Preferences().GetInt("Velk.Agreement"), 1) << "is on the disk at once";
    ASSERT_TRUE(ComesToShow("游客登录"));
    EXPECT_FALSE(window.Find("BtnWechat"));
    window.Shot("LoaderLogin");
    window.Tap("游客登录");
    ASSERT_TRUE(GetsIntoGame());
    const std::string login = Prefs().GetString("Velk.Login");
    EXPECT_EQ(
        login,
        R"({"userId":10001,"authId":"","unionId":null,"authSource":0,"createAtChannel":1000,"createAtUnixTime":1773547200})");

    // If the second launch made a new record, its creation time would be three days later and the
    // comparison below would fail.
    app.Clock().Start = app.Clock().Start.AddDays(3);
    launchAsShipped();
    ASSERT_TRUE(GetsIntoGame());
    EXPECT_EQ(Prefs().GetString("Velk.Login"), login);
    EXPECT_THAT(cloud->Requests, IsEmpty());

    app.Await(Loader::Unload());
    EXPECT_THAT(window.Texts(), IsEmpty());
}

TEST_F(LoaderTest, NothingIsSentBeforeTheAgreementAndDecliningQuits) {
    // The agreement stores 1. Another value, such as this 2, does not count as agreed, so the
    // panel is shown again.
    Prefs().SetInt("Velk.Agreement", 2);
    Launch();
    app.Advance(1);
    // The words identify the page behind each button. It has to be closed again before the next
    // button is tapped.
    for (const auto& [button, words] :
         {std::pair{"BtnUser", "无需注册"}, {"BtnPrivacy", "不连接网络"}, {"BtnAgeTips", "十二周岁"}}) {
        window.Tap(button);
        EXPECT_TRUE(window.Shows(words));
        window.Shot(std::string("LoaderPage") + button);
        window.Tap("PageView/BtnOk");
        EXPECT_FALSE(window.Shows(words));
    }
    // A page that cannot be found is logged and leaves the panel in use, as the tap on 不同意 shows.
    LoaderSetting::Instance().ageTipsPath = "Nowhere";
    window.Tap("BtnAgeTips");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Could not found: Nowhere"));

    window.Tap("不同意");
    EXPECT_TRUE(App().IsQuitRequested());
    EXPECT_THAT(cloud->Requests, IsEmpty());
}

TEST_F(LoaderTest, NetworkPopupGoesWhenTheNetworkComesBack) {
    cloud->Reach = NetworkReachability::NotReachable;
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("网络连接失败，请检查网络环境是否正常！"));
    window.Shot("LoaderNetwork");
    // A retry while the network is still away keeps the popup and sends nothing.
    window.Tap("重试");
    EXPECT_TRUE(window.Shows("网络连接失败"));
    EXPECT_THAT(cloud->Requests, IsEmpty());

    cloud->Reach = NetworkReachability::ViaCarrierData;
    // No tap is needed: one frame after the network is back, the popup goes and the loading
    // continues. Mobile data counts as a network.
    app.Step();
    EXPECT_FALSE(window.Shows("网络连接失败"));
    EXPECT_TRUE(GetsIntoGame());
}

TEST_F(LoaderTest, AnOptionalUpdateOpensItsLinkAndCanBeSkipped) {
    cloud->Answer(
        "GetVersion",
        R"({"info":{"versionName":"9.0.0","url":"https://get.test/","content":" ","btnOkText":"\u3000"}})");
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("发现新版本，赶快下载吧！"));
    window.Shot("LoaderUpdate");
    window.Tap("更新");
    EXPECT_THAT(cloud->Opened, ElementsAre("https://get.test/"));
    // Opening the link does not close the dialog; the game starts only after 跳过.
    EXPECT_FALSE(GetsIntoGame());
    window.Tap("跳过");
    EXPECT_TRUE(GetsIntoGame());
}

TEST_F(LoaderTest, AnUpdateLinkThatIsNoWebAddressIsNotOpened) {
    cloud->Answer("GetVersion",
                  R"({"info":{"versionName":"9.0.0","url":"file:///bin/sh","btnOkText":"去看看"}})");
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("去看看"));
    window.Tap("去看看");
    EXPECT_THAT(cloud->Opened, IsEmpty());
}

TEST_F(LoaderTest, AFailedOrEmptyLoginCanBeTriedAgain) {
    ComeToLoginPanel();
    // The first reply is a refusal with a code and a message. The second reports no error but
    // carries no user ID, which must count as a failed login too.
    for (const auto& [reply, message] : {std::pair{R"({"errorCode":77,"errorMessage":"客满"})", "77\n客满"},
                                         {"{}", "Fail\n无效的用户 ID"}}) {
        cloud->Answer("CreateUser", reply);
        window.Tap("游客登录");
        ASSERT_TRUE(ComesToShow(message));
        window.Tap("确认");
        // A failed login leaves no account behind, so asking for one throws. The panel stays for
        // the next round of the loop.
        EXPECT_THROW(Loader::Info(), std::logic_error);
    }
    cloud->Answer("CreateUser", R"({"userId":5})");
    window.Tap("游客登录");
    EXPECT_TRUE(GetsIntoGame());
}

TEST_F(LoaderTest, ALateReplyToASecondPressChangesNothing) {
    cloud->Hold("CreateUser");
    ComeToLoginPanel();
    window.Tap("游客登录");
    window.Tap("游客登录");
    // Both presses send a request, so either reply could come first.
    ASSERT_THAT(cloud->Held, SizeIs(2));
    // The first answer decides: user 5 is logged in and recorded.
    cloud->Held[0]->Response = ScriptedCloud::Envelope(R"({"userId":5})");
    ASSERT_TRUE(GetsIntoGame());
    const std::string login = Prefs().GetString("Velk.Login");

    cloud->Held[1]->Response = ScriptedCloud::Envelope(R"({"userId":6})");
    // Gives the late answer for user 6 a few frames in which it could do harm before the record is
    // compared.
    app.Step(3);
    EXPECT_EQ(Prefs().GetString("Velk.Login"), login);
}

TEST_F(LoaderTest, TheHiddenLoginButtonGoesThroughItsBridge) {
    const auto kits = ScriptedKits::Install();
    cloud->Answer("GetWeChatSdkData", R"({"openid":"open"})");
    ComeToLoginPanel();
    // The button is hidden in the view as it comes, so the test switches it on to reach the code
    // behind it.
    Global<Scenes>().FindObject("LoginView")->Find("BtnWechat")->SetActive(true);
    window.Tap("BtnWechat");
    // Without a login host the press ends at once in a message, and no callback is awaited.
    EXPECT_TRUE(window.Shows("手机尚未安装微信"));
    window.Tap("确认");

    kits->HasLoginHost = true;
    window.Tap("BtnWechat");
    // One callback carries both outcomes. This text is shown as a failure and is not sent on as a
    // code, which is why GetWeChatSdkData has a single call below.
    WeChatSDKManager::Instance()->LoginCallback("用户取消授权");
    EXPECT_TRUE(window.Shows("微信登录失败"));
    WeChatSDKManager::Instance()->LoginCallback("code");
    ASSERT_TRUE(ComesToShow("正在初始化SDK"));
    EXPECT_THAT(cloud->Calls("GetWeChatSdkData"), ElementsAre(R"({"code":"code"})"));
    // The openid from the cloud's reply has become the authId, and the source is 1 where a guest
    // has 0.
    EXPECT_THAT(
        cloud->Calls("CreateUser"),
        ElementsAre(R"({"authSource":1,"authId":"open","unionId":null,"channel":1001,"platform":1})"));
}

TEST_F(LoaderTest, OnlyAPositiveLegacyIdReplacesTheRecord) {
    // Pairs a legacy ID with the user ID expected from it: 77 replaces the recorded 42, while
    // zero, a negative number, letters and a blank leave it alone.
    for (const auto& [legacy, userId] :
         {std::pair{"77", 77}, {"0", 42}, {"-3", 42}, {"abc", 42}, {" ", 42}}) {
        SCOPED_TRACE(legacy);
        Restart();
        // Stops the loader at the account check, so that the record is seen before a reply can
        // refresh it.
        cloud->Hold("QueryUser");
        Prefs().SetString("Qingya.Uid", legacy);
        LaunchLoggedIn({.userId = 42, .authId = "open", .authSource = AuthSource::WeChat});
        ASSERT_TRUE(ComesToShow("数据校验中..."));
        EXPECT_EQ(Loader::Info().userId, userId);
        EXPECT_EQ(Loader::Info().authId, "open");
        EXPECT_EQ(Loader::Info().authSource, AuthSource::WeChat);
        // The legacy key is removed once it has been used; an ID that was not taken over stays
        // where it is.
        EXPECT_EQ(Prefs().HasKey("Qingya.Uid"), userId == 42);
    }
}

TEST_F(LoaderTest, ADamagedRecordLeadsToTheLoginPanel) {
    // The closing brace is missing. A record that cannot be parsed is treated like no record at
    // all.
    Prefs().SetString("Velk.Login", R"({"userId":4)");
    ComeToLoginPanel();
}

TEST_F(LoaderTest, TheAccountCheckRefreshesTheRecordButKeepsItsUnionId) {
    cloud->Answer("QueryUser",
                  R"({"authSource":2,"authId":"new","unionId":"theirs","channel":7,"createAtUnixTime":99})");
    LaunchLoggedIn({.userId = 42, .authId = "old", .unionId = "mine"});
    ASSERT_TRUE(GetsIntoGame());
    EXPECT_EQ(
        Prefs().GetString("Velk.Login"),
        R"({"userId":42,"authId":"new","unionId":"mine","authSource":2,"createAtChannel":7,"createAtUnixTime":99})");
}

TEST_F(LoaderTest, ARefusedAccountCanOnlyQuit) {
    // A refusal is an answer, so there is nothing to retry, unlike after a lost connection.
    // Without a message from the cloud, the text is chosen by the code.
    for (const auto& [reply, message] :
         {std::pair{R"({"errorCode":-1})", "检验失败"}, {R"({"errorCode":404})", "Not Found"}}) {
        Restart();
        cloud->Answer("QueryUser", reply);
        LaunchLoggedIn();
        ASSERT_TRUE(ComesToShow(message));
        EXPECT_FALSE(window.Find("ConfirmView/BtnCancel"));
        window.Tap("退出游戏");
        EXPECT_TRUE(App().IsQuitRequested());
    }
}

TEST_F(LoaderTest, APlainHttpCloudIsRefusedWithTheSettingToChange) {
    TapTapServiceSetting::Instance().URL = "http://cloud.test";
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("TapTapServiceSetting.json"));
    EXPECT_TRUE(window.Shows("退出游戏"));
    window.Shot("LoaderInClear");
    // The address is refused before anything is sent, so nothing travels in the clear.
    EXPECT_THAT(cloud->Requests, IsEmpty());
    EXPECT_THAT(app.TakeErrors(), SizeIs(3));
}

TEST_F(LoaderTest, DamagedSettingsStopAtADialogThatQuits) {
    // Those that cannot be read stop it at once; a scene that they name wrongly, once it is loaded.
    for (const auto& [settings, logged] :
         {std::pair{R"({"sceneCatalogName": "GameSt)", "The settings 'LoaderSetting' cannot be read"},
          {R"({"sceneCatalogName": 7})", "The settings 'LoaderSetting' cannot be read"},
          {R"({"sceneCatalogName": "GameStrat"})", "There is no scene \"GameStrat\""}}) {
        Restart();
        Assets().AddText("LoaderSetting", settings);
        LaunchLoggedIn();
        ASSERT_TRUE(ComesToShow("游戏文件 LoaderSetting.json 已损坏")) << settings;
        // Exactly one error for each launch, so the loader does not run on and fail a second time.
        EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr(logged)));
        window.Shot("DamagedLoaderSetting");
        EXPECT_FALSE(window.Find("ConfirmView/BtnCancel"));
        window.Tap("退出游戏");
        EXPECT_TRUE(App().IsQuitRequested());
        EXPECT_FALSE(IsInGame());
    }
}

TEST_F(LoaderTest, StartsTheKitsInOrderAndWaitsForCompliance) {
    const auto kits = ScriptedKits::Install();
    BuglySetting::Instance().androidAppId = "crashId";
    AnalyticsSetting::Instance().umengAppKeyForAndroid = "statsKey";
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("正在初始化SDK"));
    // The order is part of the contract: crash reports first, then analytics, then compliance.
    // TakeCalls also empties the list, so the later checks see only what is new.
    EXPECT_THAT(kits->TakeCalls(),
                ElementsAre("crash.debug false", "crash.configure Channel_1001 1.0.0 42 0",
                            "crash.init crashId", "crash.handler", "analytics.log false",
                            "analytics.start statsKey Channel_1001", "compliance.init qingya false false 1",
                            "compliance.start 42"));

    kits->Compliance(1030, "");
    kits->Compliance(9002, "");
    // Neither code opens the game. Together they cause one new init and start, as the next check
    // shows.
    EXPECT_FALSE(GetsIntoGame());
    EXPECT_THAT(kits->TakeCalls(),
                ElementsAre("compliance.init qingya false false 1", "compliance.start 42"));
    kits->Compliance(500, "");
    EXPECT_TRUE(GetsIntoGame());

    App().OnPause(true);
    App().OnPause(false);
    app.Restart();
    // Entering the game gives the first enter, the pause a leave, the return another enter, and
    // the restart an exit.
    EXPECT_THAT(kits->TakeCalls(),
                ElementsAre("compliance.enter", "compliance.leave", "compliance.enter", "compliance.exit"));
}

TEST_F(LoaderTest, ReportsRetentionOnceADayByTheServersClock) {
    // The account was made at 23:00 local time on 1 May; the device's clock stands in March.
    const std::pair<const char*, std::vector<std::string>> launches[] = {
        {"2026-05-01T23:30:00+08:00", {"Login"}},
        {"2026-05-02T00:30:00+08:00", {"Login", "Twice"}},
        {"2026-05-02T20:00:00+08:00", {"Login"}},
        {"2026-05-03T09:00:00+08:00", {"Login", "Thrice"}},
        {"2026-05-07T09:00:00+08:00", {"Login", "SevenTimes"}}};
    for (const auto& [now, events] : launches) {
        Restart();
        cloud->Respond("date", WebResponse::Reply(200, JsonText({{"iso", now}})));
        // 15:00 in UTC is the 23:00 at +08:00 named above.
        cloud->Answer("QueryUser", JsonText({{"createAtUnixTime", DateTime(2026, 5, 1, 15).UnixSeconds()}}));
        const auto analytics = RecordingAnalytics::Install();
        LaunchLoggedIn();
        ASSERT_TRUE(ComesToShow("初始化游戏中..."));
        EXPECT_EQ(analytics->Events, events) << now;
    }
}

TEST_F(LoaderTest, ThePercentageClimbsOnePointAFrameBeforeTheSceneIsActivated) {
    TapTapServiceSetting::Instance().EnableProduction = false;
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("初始化游戏中...1%"));
    // One point a frame: 1 and 56 make 57, and the 43 steps further down bring it to 100. The
    // scene is still not active at 100 and needs the last two frames.
    app.Step(56);
    EXPECT_TRUE(window.Shows("初始化游戏中...57%"));
    EXPECT_FLOAT_EQ(window.Find("Slider")->Get<Slider>()->Value(), 0.57F);
    EXPECT_TRUE(window.Shows("当前不是生产环境"));
    window.Shot("LoaderProgress");
    app.Step(43);
    EXPECT_FALSE(IsInGame());
    app.Step(2);
    EXPECT_TRUE(IsInGame());
}

class LoaderUpdateTest : public LoaderTest {
protected:
    LoaderUpdateTest() {
        // Writing a real content folder yields a catalog entry that fits the text of News. Added
        // to the shipped catalog, it is the only entry that has to be downloaded.
        WriteTextContent(remote.Path(), {{"News", news}});
        Catalog update = ShippedCatalog();
        update.Add(*Catalog::Parse(ReadFile(remote.Path() / "catalog.json")).Find("News"));
        Assets().AddText("ContentSetting", R"({"address": "https://content.test"})");
        cloud->Respond("catalog.json", WebResponse::Reply(200, update.ToJson()));
        // Each test decides when, and whether, the download is answered.
        cloud->Hold("News.txt");
    }

    // Steps through the seconds while the latest download brings this many bytes a second.
    void Trickle(float seconds, double bytesPerSecond) {
        // Needs a download already under way. After a retry the last held transfer is the new one.
        WebTransfer& transfer = *cloud->Held.back();
        const std::int64_t start = transfer.ReceivedBytes;
        for (int frame = 1; frame <= RoundToInt(seconds / VirtualApplication::FrameSeconds); ++frame) {
            // Worked out from the start and not added up frame by frame: at half a byte a second
            // each frame's share would be cut to zero, while this way 29 seconds bring 14 bytes.
            transfer.ReceivedBytes =
                start + static_cast<std::int64_t>(bytesPerSecond * frame * VirtualApplication::FrameSeconds);
            app.Step();
        }
    }

    const std::string news = std::string(1 << 20, 'x');
    TemporaryFolder remote;
};

TEST_F(LoaderUpdateTest, AsksOnMobileDataAndPassesWhenTheDownloadEndsHoweverSuddenly) {
    cloud->Reach = NetworkReachability::ViaCarrierData;
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("发现新资源，即将下载的资源大小为 1.00MB"));
    // Nothing may be downloaded over mobile data before the player agrees.
    EXPECT_THAT(cloud->Held, IsEmpty());
    window.Tap("确认");
    ASSERT_TRUE(ComesToShow("资源更新: 0.00MB/1.00MB"));
    // The whole reply comes at once, with no progress reported before it, so the loader goes from
    // 0.00MB straight to the end.
    cloud->Held.at(0)->Response = WebResponse::Reply(200, news);
    EXPECT_TRUE(GetsIntoGame());
}

TEST_F(LoaderUpdateTest, AnUpdateCheckThatThrowsMeansNoUpdate) {
    cloud->Scripts["catalog.json"] = [](const WebRequest&) -> std::optional<WebResponse> {
        // The exception leaves the transport itself. It is logged once and no dialog is shown,
        // since the game can run on the content it has.
        throw std::runtime_error("The catalog is cut short.");
    };
    LaunchLoggedIn();
    EXPECT_TRUE(GetsIntoGame());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("cut short")));
    EXPECT_FALSE(window.Find("ConfirmView"));
}

TEST_F(LoaderUpdateTest, ADownloadThatCannotStartIsOfferedAgain) {
    // The question about mobile data holds the loader just before the download, which gives the
    // test time to break the cache folder.
    cloud->Reach = NetworkReachability::ViaCarrierData;
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("发现新资源"));
    const auto cache = app.DataFolder() / "content-cache";
    std::filesystem::remove_all(cache);
    std::filesystem::create_directory_symlink(cache, cache); // The disk answers every look with an error.
    window.Tap("确认");
    ASSERT_TRUE(ComesToShow("资源下载失败"));
    app.TakeErrors();

    std::filesystem::remove(cache);
    // Takes the place of the hold set up in the constructor, so the second attempt is answered at
    // once.
    cloud->Respond("News.txt", WebResponse::Reply(200, news));
    window.Tap("重试");
    EXPECT_TRUE(GetsIntoGame());
}

TEST_F(LoaderUpdateTest, ADownloadThatCrawlsIsEndedButASlowOneIsNot) {
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("资源更新: "));
    // At half a byte a second the download lasts 29 seconds but not 31, so the limit lies in
    // between.
    Trickle(29, 0.5);
    EXPECT_FALSE(window.Shows("资源下载失败"));
    Trickle(2, 0.5);
    ASSERT_TRUE(window.Shows("资源下载失败"));
    EXPECT_THAT(app.TakeWarnings(),
                ElementsAre(testing::AllOf(testing::HasSubstr("News: "), testing::HasSubstr("too slow"))));

    // A poor connection that goes quiet for a while, as on a train.
    window.Tap("重试");
    Trickle(20, 4096);
    Trickle(20, 0);
    Trickle(60, 2048);
    // 20 seconds at 4096 and 60 at 2048 bytes make 204800 bytes, which is 0.195 and so 0.20MB. The
    // 20 silent seconds stay below the limit reached above.
    EXPECT_TRUE(window.Shows("资源更新: 0.20MB/1.00MB"));
    cloud->Held.back()->Response = WebResponse::Reply(200, news);
    EXPECT_TRUE(GetsIntoGame());
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());
}

TEST_F(LoaderUpdateTest, ADownloadThatFailsAtTheVeryEndIsOfferedAgain) {
    LaunchLoggedIn();
    ASSERT_TRUE(ComesToShow("资源更新: "));
    cloud->Held.at(0)->ReceivedBytes = std::ssize(news) - 1;
    // With one byte missing the download is not complete, however full the display looks.
    EXPECT_FALSE(GetsIntoGame());
    cloud->Held.at(0)->Response = WebResponse::ConnectionFailure("cut");
    ASSERT_TRUE(ComesToShow("重试"));
    EXPECT_TRUE(window.Shows("退出游戏"));
    window.Shot("LoaderRetry");
    app.TakeErrors();

    cloud->Respond("News.txt", WebResponse::Reply(200, news));
    window.Tap("重试");
    EXPECT_TRUE(GetsIntoGame());
    EXPECT_TRUE(Assets().Contains("News"));
}

} // namespace
} // namespace Qingya::Testing
