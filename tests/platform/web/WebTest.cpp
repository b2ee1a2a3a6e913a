#include "platform/web/Web.h"

#include "support/platform/TestServer.h"

#include <atomic>
#include <future>

namespace Qingya::Testing {
namespace {

using namespace std::chrono_literals;

class WebClient : public testing::Test {
protected:
    void TearDown() override { _testOver.set_value(); }

    WebResponse Send(const std::string& path, WebRequest request = {}) {
        request.Url = path.starts_with('/') ? _server.Address() + path : path;
        return TestServer::Await(_app, Web::Send(request));
    }

    ServerReply Answer(const WebRequest& request) const {
        if (request.Url == "/echo") {
            return {.Body = request.Method + ' ' + request.Header("content-type") + ' ' + request.Body};
        }
        if (request.Url == "/redirect") {
            return {.Status = 302, .Headers = {{"Location", request.Header("X-To")}}};
        }
        if (request.Url == "/cut") {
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

    std::promise<void> _testOver;
    std::shared_future<void> _released = _testOver.get_future();
    TestServer _server{[this](const WebRequest& request) { return Answer(request); }};
    TestApplication _app{TestServer::ClientSettings()};
};

TEST_F(WebClient, PostsAFormAndFollowsARedirect) {
    const auto posted =
        TestServer::Await(_app, Web::PostForm(_server.Address() + "/echo", {{"名", "a&b c"}, {"n", "1"}}));
    EXPECT_TRUE(posted.Succeeded());
    EXPECT_EQ(posted.Body, "POST application/x-www-form-urlencoded %E5%90%8D=a%26b%20c&n=1");

    EXPECT_EQ(Send("/redirect", {.Headers = {{"X-To", "/echo"}}}).Body, "GET  ");
}

TEST_F(WebClient, AnErrorStatusIsAProtocolErrorThatKeepsItsBody) {
    const auto response = Send("/missing");
    EXPECT_EQ(response.Result, WebResult::ProtocolError);
    EXPECT_EQ(response.Status, 404);
    EXPECT_EQ(response.Body, "no such page");
}

TEST_F(WebClient, ABrokenOrForbiddenExchangeIsAConnectionErrorWithoutABody) {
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
    std::atomic<int> served = 0;
    const TestServer impostor([&](const WebRequest&) { return ++served, ServerReply{.Body = "secret"}; },
                              TestServer::Security::SelfSigned);
    const auto response = Send(impostor.Address() + "/echo", {.SecureOnly = true});
    EXPECT_EQ(response.Result, WebResult::ConnectionError);
    EXPECT_EQ(response.Body, "");
    EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
    EXPECT_EQ(served, 0);
}

TEST_F(WebClient, AFormerOwnersRequestIsAbandoned) {
    auto owner = std::make_unique<Tracked>();
    const auto abandoned = Spawn(*owner, Web::Get(_server.Address() + "/echo"));
    owner.reset();
    EXPECT_TRUE(Send("/echo").Succeeded());
    EXPECT_FALSE(abandoned.IsDone());
}

TEST(WebAddresses, OnlyHttpsAndThisMachineAreSecure) {
    for (const char* url :
         {"https://example.org/a", "http://127.0.0.1:80/a", "http://localhost/", "http://[::1]/"}) {
        EXPECT_TRUE(Web::IsSecure(url)) << url;
    }
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/",
                            "http://localhost@example.org/", "ftp://127.0.0.1/", "https:///a", ""}) {
        EXPECT_FALSE(Web::IsSecure(url)) << url;
    }
}

TEST(WebAddresses, TheBrowserGetsWebAddressesOnly) {
    struct Browser final : WebTransport {
        std::shared_ptr<WebTransfer> Start(const WebRequest&) override { return WebTransfer::Finished({}); }
        bool OpenInBrowser(const std::string& url) override { return Opened.emplace_back(url), true; }
        std::vector<std::string> Opened;
    };
    const auto browser = std::make_shared<Browser>();
    const TestApplication app({.Web = browser});
    for (const char* url : {"file:///bin/sh", "/usr/bin/xterm", "--help", "https://example.org/game"}) {
        Web::OpenUrl(url);
    }
    EXPECT_THAT(browser->Opened, testing::ElementsAre("https://example.org/game"));
}

} // namespace
} // namespace Qingya::Testing
