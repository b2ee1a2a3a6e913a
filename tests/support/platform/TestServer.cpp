#include "support/platform/TestServer.h"

#include "support/platform/TestWindow.h"

#include <QTest>
#include <httplib.h>

#include <thread>

namespace Qingya::Testing {

struct TestServer::Running {
    httplib::Server Server;
    int Port = 0;
    std::jthread Thread;
};

TestServer::TestServer(std::function<ServerReply(const WebRequest&)> handler)
    : _running(std::make_unique<Running>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request,
                                                      httplib::Response& response) {
        const ServerReply reply = handler(
            {request.path, request.method, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = reply.Status;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
        if (!reply.CutAfter) {
            response.set_content(reply.Body, "application/octet-stream");
            return;
        }
        response.set_content_provider(reply.Body.size(), "application/octet-stream",
                                      [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.Body.data(), *reply.CutAfter);
                                          return false;
                                      });
    };
    auto& server = _running->Server;
    // An idle connection would keep the server from stopping for seconds.
    server.set_keep_alive_max_count(1);
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    _running->Port = server.bind_to_any_port("127.0.0.1");
    if (_running->Port < 0) {
        throw std::runtime_error("No port on loopback could be had.");
    }
    _running->Thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    _running->Server.stop();
}

std::string TestServer::Address() const {
    return fmt::format("http://127.0.0.1:{}", _running->Port);
}

ApplicationSettings TestServer::ClientSettings() {
    StartWindowSystem();
    return {.Web = MakeNetworkTransport()};
}

void TestServer::StepUntil(TestApplication& application, const std::function<bool()>& condition) {
    constexpr int PatienceMilliseconds = 60'000;
    const auto stepped = [&] {
        application.Step();
        return condition();
    };
    if (!QTest::qWaitFor(stepped, PatienceMilliseconds)) {
        throw std::runtime_error("The network never answered.");
    }
}

} // namespace Qingya::Testing
