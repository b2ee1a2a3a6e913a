/*
 * Checks the web client against a local server that the fixture answers itself. A test sends a
 * request through Send, which waits while the application runs. Answer meanwhile counts the path
 * and replies by its route: an echo, redirects, a broken, slow or missing reply. The count is
 * shared between the test and the server's callbacks, so it is used under the mutex. The last
 * tests check addresses by themselves, without that server.
 */
#include "platform/web/Web.h"

#include "support/platform/TestServer.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>

namespace Qingya::Testing {
namespace {

using namespace std::chrono_literals;

class WebClient : public testing::Test {
protected:
    // Frees a handler that still waits in /silent. The promise is declared before the server and
    // so destroyed after it, which means its destruction would come too late to end the wait.
    void TearDown() override { _testOver.set_value(); }

    WebResponse Send(const std::string& path, WebRequest request = {}) {
        // A path goes to the test server, while a full address is used as it stands.
        request.Url = path.starts_with('/') ? _server.Address() + path : path;
        return TestServer::Await(_app, Web::Send(request));
    }

    // How often each path has been asked for.
    int Asked(const std::string& path) {
        const std::lock_guard lock(_mutex);
        return _asked[path];
    }

    ServerReply Answer(const WebRequest& request) {
        {
            // The lock is let go before the reply is chosen, so a handler waiting in /silent does
            // not block the counting of other requests.
            const std::lock_guard lock(_mutex);
            ++_asked[request.Url];
        }
        if (request.Url == "/echo") {
            // Without a content type and a body, the echo of a GET is "GET" and two spaces.
            return {.Body = request.Method + ' ' + request.Header("content-type") + ' ' + request.Body};
        }
        if (request.Url == "/redirect") {
            // The test chooses the redirect's target and status through request headers, and 302
            // is the default.
            const std::string status = request.Header("X-Status");
            return {.Status = status.empty() ? 302 : std::stoi(status),
                    .Headers = {{"Location", request.Header("X-To")}}};
        }
        // "/hop/<n>" sends the client on to "/hop/<n - 1>", and "/hop/0" is the end of the way.
        if (request.Url.starts_with("/hop/")) {
            const int left = std::stoi(request.Url.substr(5));
            return left == 0 ? ServerReply{.Body = "arrived"}
                             : ServerReply{.Status = 302,
                                           .Headers = {{"Location", fmt::format("/hop/{}", left - 1)}}};
        }
        if (request.Url == "/loop/a" || request.Url == "/loop/b") {
            return {.Status = 302,
                    .Headers = {{"Location", request.Url == "/loop/a" ? "/loop/b" : "/loop/a"}}};
        }
        if (request.Url == "/cut") {
            // The reply breaks off after 400 of its 1000 bytes.
            return {.Body = std::string(1000, 'x'), .CutAfter = 400};
        }
        if (request.Url == "/trickle") {
            return {.Body = std::string(1000, 'x'), .Trickle = 10ms};
        }
        if (request.Url == "/silent") {
            _released.wait();
        }
        return {.Status = 404, .Body = "no such page"};
    }

    std::mutex _mutex;
    std::map<std::string, int> _asked;
    std::promise<void> _testOver;
    std::shared_future<void> _released = _testOver.get_future();
    // The server and the application come last because Answer uses the members above, which must
    // exist before the first request and until the server is gone.
    TestServer _server{[this](const WebRequest& request) { return Answer(request); }};
    TestApplication _app{TestServer::ClientSettings()};
};

TEST_F(WebClient, PostsAFormAndFollowsARedirect) {
    const auto posted =
        TestServer::Await(_app, Web::PostForm(_server.Address() + "/echo", {{"名", "a&b c"}, {"n", "1"}}));
    EXPECT_TRUE(posted.Succeeded());
    // The ampersand and the space inside the value are escaped, so they cannot be taken for the
    // separator between fields. The Chinese name becomes its three UTF-8 bytes.
    EXPECT_EQ(posted.Body, "POST application/x-www-form-urlencoded %E5%90%8D=a%26b%20c&n=1");

    EXPECT_EQ(Send("/redirect", {.Headers = {{"X-To", "/echo"}}}).Body, "GET  ");
    // Only a redirect that says so keeps the method and the body.
    const WebFields form = {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-To", "/echo"}};
    // A 302 turns the POST into a GET and drops the content type along with the body.
    EXPECT_EQ(Send("/redirect", {.Method = "POST", .Headers = form, .Body = "n=1"}).Body, "GET  ");
    WebFields kept = form;
    kept.emplace_back("X-Status", "307");
    EXPECT_EQ(Send("/redirect", {.Method = "POST", .Headers = kept, .Body = "n=1"}).Body,
              "POST application/x-www-form-urlencoded n=1");
}

TEST_F(WebClient, AsksForEachAddressOfARedirectChainOnce) {
    // A chain of n hops has n + 1 addresses, from /hop/n down to /hop/0. Ten hops are the most
    // that are followed, as the next test shows from the other side.
    for (const int hops : {2, 3, 4, 10}) {
        const auto response = Send(fmt::format("/hop/{}", hops));
        EXPECT_TRUE(response.Succeeded()) << hops << " hops: " << response.Error;
        EXPECT_EQ(response.Body, "arrived") << hops << " hops";
        // A second request for an address may come just after the first answer.
        TestServer::StepUntil(_app, [started = std::chrono::steady_clock::now()] {
            return std::chrono::steady_clock::now() - started > 50ms;
        });
        for (int left = 0; left <= hops; ++left) {
            const std::string path = fmt::format("/hop/{}", left);
            EXPECT_EQ(Asked(path), 1) << path << " of " << hops << " hops";
        }
        // The rounds share addresses, so the counts start afresh for each chain.
        const std::lock_guard lock(_mutex);
        _asked.clear();
    }
}

TEST_F(WebClient, GivesUpARedirectLoopOrAChainTooLong) {
    for (const char* path : {"/loop/a", "/hop/11"}) {
        const auto response = Send(path);
        EXPECT_EQ(response.Result, WebResult::ConnectionError) << path;
        EXPECT_THAT(response.Error, testing::HasSubstr("redirects")) << path;
        EXPECT_EQ(response.Body, "") << path;
    }
    // One request and ten redirects make 11. A chain of 11 hops therefore stops after /hop/1 and
    // does not reach its end.
    EXPECT_LE(Asked("/loop/a") + Asked("/loop/b"), 11);
    EXPECT_EQ(Asked("/hop/0"), 0);
    EXPECT_EQ(Asked("/hop/11"), 1);
}

TEST_F(WebClient, AnErrorStatusIsAProtocolErrorThatKeepsItsBody) {
    // The exchange itself worked, so the body is kept, unlike in the connection errors of the next
    // test.
    const auto response = Send("/missing");
    EXPECT_EQ(response.Result, WebResult::ProtocolError);
    EXPECT_EQ(response.Status, 404);
    EXPECT_EQ(response.Body, "no such page");
}

TEST_F(WebClient, ABrokenOrForbiddenExchangeIsAConnectionErrorWithoutABody) {
    // In the trickle case bytes keep coming, so the timeout of 1 second does not strike and the
    // deadline of 200 ms for the whole exchange must. The echo of a GET is 5 bytes, over the limit
    // of 2. The line break in a header value would otherwise begin a header of its own. An empty
    // reason matches any error text.
    const struct {
        const char* Path;
        WebRequest Request;
        const char* Reason;
    } cases[] = {
        {"/cut", {}, "closed"},
        {"/silent", {.Timeout = 50ms}, "timeout"},
        {"/trickle", {.Timeout = 1s, .Deadline = 200ms}, "timeout"},
        {"/echo", {.MaxReplyBytes = 2}, "longer"},
        {"/echo", {.Headers = {{"X-Id", "1\r\nX-Admin: 1"}}}, "line break"},
        {"file:///etc/passwd", {}, "not allowed"},
        {"/redirect", {.Headers = {{"X-To", "file:///etc/passwd"}}}, ""},
        {"http://content.invalid/", {.SecureOnly = true}, "not allowed"},
        {"/redirect", {.Headers = {{"X-To", "http://content.invalid/"}}, .SecureOnly = true}, "not allowed"},
    };
    for (const auto& [path, request, reason] : cases) {
        const auto response = Send(path, request);
        EXPECT_EQ(response.Result, WebResult::ConnectionError) << path;
        EXPECT_THAT(response.Error, testing::HasSubstr(reason)) << path;
        EXPECT_EQ(response.Body, "") << path;
    }
}

TEST_F(WebClient, ACertificateThatNobodyVouchesForIsRefused) {
    // The counter is declared before the server whose handler uses it, so it outlives that
    // handler.
    std::atomic<int> served = 0;
    const TestServer impostor([&](const WebRequest&) { return ++served, ServerReply{.Body = "secret"}; },
                              TestServer::Security::SelfSigned);
    const auto response = Send(impostor.Address() + "/echo", {.SecureOnly = true});
    EXPECT_EQ(response.Result, WebResult::ConnectionError);
    EXPECT_EQ(response.Body, "");
    EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
    // The connection must fail before the request is sent, not merely have its reply thrown away.
    EXPECT_EQ(served, 0);
}

TEST_F(WebClient, AFormerOwnersRequestIsAbandoned) {
    auto owner = std::make_unique<Tracked>();
    const auto abandoned = Spawn(*owner, Web::Get(_server.Address() + "/echo"));
    owner.reset();
    // The later request goes to the same address and is awaited, which gives the abandoned one
    // time to be answered. It must still not complete, as its owner is gone.
    EXPECT_TRUE(Send("/echo").Succeeded());
    EXPECT_FALSE(abandoned.IsDone());
}

TEST(WebAddresses, OnlyHttpsAndThisMachineAreSecure) {
    for (const char* url :
         {"https://example.org/a", "http://127.0.0.1:80/a", "http://localhost/", "http://[::1]/"}) {
        EXPECT_TRUE(Web::IsSecure(url)) << url;
    }
    // The host has to match as a whole. The second address only begins like the local one, and in
    // the third localhost is a user name in front of the real host.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/",
                            "http://localhost@example.org/", "ftp://127.0.0.1/", "https:///a", ""}) {
        EXPECT_FALSE(Web::IsSecure(url)) << url;
    }
}

TEST(WebAddresses, TheBrowserGetsWebAddressesOnly) {
    struct Browser final : WebTransport {
        std::shared_ptr<WebTransfer> Start(const WebRequest&) override { return WebTransfer::Finished({}); }
        // The comma expression records the address and then reports success.
        bool OpenInBrowser(const std::string& url) override { return Opened.emplace_back(url), true; }
        std::vector<std::string> Opened;
    };
    const auto browser = std::make_shared<Browser>();
    const TestApplication app({.Web = browser});
    // A program that opens addresses might run a file path or read the dashes as an option, so
    // just the web address may reach it.
    for (const char* url : {"file:///bin/sh", "/usr/bin/xterm", "--help", "https://example.org/game"}) {
        Web::OpenUrl(url);
    }
    EXPECT_THAT(browser->Opened, testing::ElementsAre("https://example.org/game"));
}

} // namespace
} // namespace Qingya::Testing
