/*
 * Runs the loader from launch into the game over real HTTP against a server inside the test
 * process, so that time-outs, redirects and broken replies happen on a connection. The fixture
 * points the cloud setting at that server, and Serve answers from the first source that applies:
 * the fault, a page for the exact path, the catalog, then the cloud's records. Serve holds the
 * mutex while it works out a reply, so Heal and Asked, which can run during a launch, take it too.
 * Replies arrive in real time, which is why the tests wait for a condition.
 */
#include "LoaderFixture.h"
#include "framework/security/Digests.h"
#include "platform/assets/ContentFolder.h"
#include "services/cloud/TapTapService.h"
#include "services/local/LocalBackend.h"
#include "support/platform/TestServer.h"
#include "support/services/ScriptedCloud.h"

#include <future>
#include <mutex>

namespace Qingya::Testing {
namespace {

using namespace Services;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The real client, on a machine that counts as connected, with time-outs that a test can sit through.
class ImpatientClient final : public WebTransport {
public:
    std::shared_ptr<WebTransfer> Start(const WebRequest& request) override {
        WebRequest hurried = request;
        // The shorter limit wins: at the default of one hour a request of ten seconds keeps its
        // ten, and with Patience at 100 ms it gets 100 ms.
        hurried.Timeout = std::min(request.Timeout, Patience);
        if (request.Deadline) {
            hurried.Deadline = std::min(*request.Deadline, Patience);
        }
        return _client->Start(hurried);
    }

    std::chrono::milliseconds Patience = std::chrono::hours(1);

private:
    std::shared_ptr<WebTransport> _client = TestServer::ClientSettings().Web;
};

class LoaderOverHttp : public LoaderFixture {
protected:
    // The members are built before this body runs, so the server already has an address to put
    // into the setting.
    LoaderOverHttp() {
        App().SetWebTransport(client);
        LocalBackend::Install();
        auto& setting = TapTapServiceSetting::Instance();
        setting.URL = server->Address();
        setting.AppId = "app";
        setting.AppKey = "secret";
    }

    ServerReply Serve(const WebRequest& request) {
        const std::lock_guard lock(mutex);
        received.push_back(request);
        // Called with the lock held, so a fault that blocks also holds up the other requests, Heal
        // and Asked.
        if (trouble) {
            return trouble();
        }
        if (const auto page = pages.find(request.Url); page != pages.end()) {
            return page->second;
        }
        // The last part of the path selects the record: /1.1/functions/GetVersion finds
        // GetVersion. A name without a record gets an envelope around an empty text.
        const std::string name = Split(request.Url, "/").back();
        if (name == "catalog.json") {
            return catalog;
        }
        return {200, name == "date" ? R"({"iso":"2030-01-02T03:04:05.000Z"})"
                                    : ScriptedCloud::Envelope(records[name]).Body};
    }

    static ServerReply Redirect(std::string to) {
        return {.Status = 302, .Headers = {{"Location", std::move(to)}}};
    }

    int Asked(std::string_view path) {
        const std::lock_guard lock(mutex);
        return static_cast<int>(std::ranges::count_if(
            received, [path](const WebRequest& request) { return request.Url == path; }));
    }

    void Await(std::string_view words) {
        TestServer::StepUntil(app, [&] { return window.Shows(words); });
    }

    // The version and the date are done without; the account check is not, until the server is well again.
    void ExpectRetryThenGame(const std::function<void()>& recover) {
        LaunchLoggedIn();
        Await("ClientException");
        EXPECT_THAT(app.TakeErrors(),
                    testing::AllOf(SizeIs(3), Contains("服务器时间获取失败，返回本地时间。")));
        EXPECT_TRUE(window.Shows("退出游戏"));
        // Has to come before the tap, because the retry repeats the account check and would meet
        // the same fault.
        recover();
        window.Tap("重试");
        TestServer::StepUntil(app, &IsInGame);
    }

    void Heal() {
        const std::lock_guard lock(mutex);
        trouble = {};
    }

    std::mutex mutex;
    std::vector<WebRequest> received;
    std::function<ServerReply()> trouble;
    ServerReply catalog{.Status = 404};
    // By path, ahead of the catalog and the cloud's records.
    std::map<std::string, ServerReply> pages;
    std::map<std::string, std::string> records = {
        {"GetVersion", "{}"}, {"CreateUser", R"({"userId":42})"}, {"QueryUser", R"({"channel":7})"}};
    std::shared_ptr<ImpatientClient> client = std::make_shared<ImpatientClient>();
    // Declared last, so that it is built after, and destroyed before, the members that Serve uses.
    std::optional<TestServer> server{[this](const WebRequest& request) { return Serve(request); }};
};

TEST_F(LoaderOverHttp, PutsTheProtocolsBytesOnTheWire) {
    // Fixes the authId that a guest login sends, so that the CreateUser body below can be compared
    // whole.
    Prefs().SetString("Qingya.DeviceId", "d1");
    Agree();
    Launch();
    Await("游客登录");
    window.Tap("游客登录");
    TestServer::StepUntil(app, &IsInGame);
    // With the server gone nothing adds to the received requests any more, and they can be read
    // without the lock.
    server.reset();

    std::vector<std::string> lines;
    for (const WebRequest& request : received) {
        lines.push_back(fmt::format("{} {} id={} prod={} type={} {}", request.Method, request.Url,
                                    request.Header("X-LC-Id"), request.Header("X-LC-Prod"),
                                    request.Header("Content-Type"), request.Body));
        // The signature belongs to the GET alone; a POST must come without one.
        EXPECT_EQ(request.Header("X-LC-Sign").empty(), request.Method == "POST");
    }
    ASSERT_THAT(
        lines,
        ElementsAre(
            R"(POST /1.1/functions/GetVersion id=app prod=1 type=application/json {"jsonString":"{\"channel\":1000,\"platform\":1}"})",
            "GET /1.1/date id=app prod= type= ",
            R"(POST /1.1/functions/CreateUser id=app prod=1 type=application/json {"jsonString":"{\"authSource\":0,\"authId\":\"d1\",\"unionId\":null,\"channel\":1000,\"platform\":1}"})",
            R"(POST /1.1/functions/QueryUser id=app prod=1 type=application/json {"jsonString":"{\"userId\":42,\"authId\":\"\",\"unionId\":null,\"platform\":1}"})"));
    // Request 1 is the GET for the date. Its header reads "hash,time", where the hash is the MD5
    // of the time followed by the app key.
    const auto sign = Split(received[1].Header("X-LC-Sign"), ",");
    EXPECT_EQ(sign.at(0), Velk::MD5::GetHash(sign.at(1) + "secret"));
    EXPECT_THAT(sign.at(1), testing::StartsWith("17735")) << "the device's time, in seconds";
    // Comes from the 7 that the QueryUser record gives as its channel, not from the 1000 sent at
    // login.
    EXPECT_EQ(Loader::Info().createAtChannel, GameChannel::Channel_TapTap);
}

TEST_F(LoaderOverHttp, SurvivesARefusedConnection) {
    TapTapServiceSetting::Instance().URL = "http://127.0.0.1:1";
    // The loader is not restarted, so this helps only because the retry reads the address from the
    // setting again.
    ExpectRetryThenGame([this] { TapTapServiceSetting::Instance().URL = server->Address(); });
}

TEST_F(LoaderOverHttp, SurvivesAServerError) {
    // The body is valid JSON, so the status alone tells this reply from a good one.
    trouble = [] { return ServerReply{500, R"({"result":"{}"})"}; };
    ExpectRetryThenGame([this] { Heal(); });
}

TEST_F(LoaderOverHttp, SurvivesAReplyThatIsNotJson) {
    trouble = [] { return ServerReply{200, "<html>Sign in to this network</html>"}; };
    ExpectRetryThenGame([this] { Heal(); });
}

TEST_F(LoaderOverHttp, SurvivesAServerThatNeverAnswers) {
    std::promise<void> woken;
    // A shared future, because several requests may wait on it and std::function needs a callable
    // that can be copied.
    trouble = [asleep = woken.get_future().share()] {
        asleep.wait();
        return ServerReply{};
    };
    client->Patience = std::chrono::milliseconds(100);
    ExpectRetryThenGame([&] {
        // Restored first, so that the retry is not cut off after 100 ms as well.
        client->Patience = std::chrono::hours(1);
        // Must precede Heal: the sleeping Serve holds the mutex that Heal needs, and the two would
        // wait for each other.
        woken.set_value();
        Heal();
    });
}

TEST_F(LoaderOverHttp, SurvivesAServerThatTricklesForEver) {
    // Data keeps coming here, unlike in the test above, so a limit on silence alone would leave
    // the loader waiting for the whole megabyte.
    trouble = [] {
        return ServerReply{.Body = std::string(1 << 20, ' '), .Trickle = std::chrono::milliseconds(20)};
    };
    client->Patience = std::chrono::milliseconds(300);
    ExpectRetryThenGame([&] {
        client->Patience = std::chrono::hours(1);
        Heal();
    });
}

TEST_F(LoaderOverHttp, GoesOnWithoutAnUpdateWhoseCatalogTricklesForEver) {
    Assets().AddText("ContentSetting", R"({"address": ")" + server->Address() + "/content\"}");
    // Slows the catalog and not every reply, so the version, the date and the account check still
    // pass and the update check alone fails.
    catalog = {.Body = std::string(1 << 20, ' '), .Trickle = std::chrono::milliseconds(20)};
    client->Patience = std::chrono::milliseconds(300);
    LaunchLoggedIn();
    TestServer::StepUntil(app, &IsInGame);
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(testing::HasSubstr("The remote catalog did not arrive")));
}

TEST_F(LoaderOverHttp, InstallsAnUpdateWhoseCatalogIsTwoRedirectsAway) {
    const std::string news = "新的消息";
    // Starting from the built-in index makes News the one entry that differs, and so the one file
    // to download.
    Catalog update = Assets().BuiltIn().Index();
    // Hash and size must match the bytes served below. The size counts bytes, not characters:
    // these four characters are 12 bytes in UTF-8.
    update.Add({.Key = "News", .File = "news/News.txt", .Hash = ContentHash(news), .Size = std::ssize(news)});
    Assets().AddText("ContentSetting", R"({"address": ")" + server->Address() + "/content\"}");
    pages = {{"/content/catalog.json", Redirect("/r1")},
             {"/r1", Redirect("/v2/catalog.json")},
             {"/v2/catalog.json", {.Body = update.ToJson()}},
             {"/content/news/News.txt", {.Body = news}}};
    LaunchLoggedIn();
    TestServer::StepUntil(app, &IsInGame);
    EXPECT_THAT(app.TakeWarnings(), IsEmpty());
    for (const auto& [path, page] : pages) {
        EXPECT_EQ(Asked(path), 1) << path;
    }
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "content" / "installed.json"));
    ASSERT_NE(&Assets().Current(), &Assets().BuiltIn());
    EXPECT_EQ(Assets().LoadNow<TextAsset>("News")->Text(), news);
}

TEST_F(LoaderOverHttp, GoesOnWithoutAnUpdateWhoseCatalogIsBehindARedirectLoop) {
    Assets().AddText("ContentSetting", R"({"address": ")" + server->Address() + "/content\"}");
    // The two pages point at each other, so the chain ends only when the client stops following
    // it.
    pages = {{"/content/catalog.json", Redirect("/r1")}, {"/r1", Redirect("/content/catalog.json")}};
    LaunchLoggedIn();
    TestServer::StepUntil(app, &IsInGame);
    EXPECT_THAT(app.TakeWarnings(),
                ElementsAre(testing::AllOf(testing::HasSubstr("The remote catalog did not arrive"),
                                           testing::HasSubstr("redirects"))));
    // A catalog that did not arrive must leave nothing on the disk.
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "content"));
}

TEST_F(LoaderOverHttp, AForcedUpdateHasNoWayPast) {
    // The minVersion is what makes this update compulsory, and the dialog then has no button to
    // skip it.
    records["GetVersion"] = R"({"info":{"versionName":"9.0.0","minVersion":"8.0.0","content":"请更新"}})";
    LaunchLoggedIn();
    Await("请更新");
    EXPECT_FALSE(window.Find("跳过"));
    window.Tap("更新");
    EXPECT_FALSE(GetsIntoGame());
    EXPECT_TRUE(window.Shows("请更新"));
}

TEST_F(LoaderOverHttp, AFrozenAccountCanOnlyQuit) {
    records["QueryUser"] = R"({"freezing":true})";
    LaunchLoggedIn();
    Await("账号已冻结");
    EXPECT_FALSE(GetsIntoGame());
    window.Tap("退出游戏");
    EXPECT_TRUE(App().IsQuitRequested());
}

} // namespace
} // namespace Qingya::Testing
