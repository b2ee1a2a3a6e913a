#pragma once

#include "platform/web/WebTransport.h"
#include "support/platform/TestApplication.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Qingya::Testing {

struct ServerReply {
    int Status = 200;
    std::string Body;
    WebFields Headers;
    // Promises the whole body, sends this many bytes and hangs up.
    std::optional<std::size_t> CutAfter;
    // Sends the body a byte at a time, this long apart, until the client or the server gives up.
    std::optional<std::chrono::milliseconds> Trickle;
};

// A real HTTP server on loopback. The handler runs on the server's thread, and gets the path for a Url.
class TestServer {
public:
    // Over TLS, the server shows a certificate that it signed itself, which no client should trust.
    enum class Security { Plain, SelfSigned };

    explicit TestServer(std::function<ServerReply(const WebRequest&)> handler,
                        Security security = Security::Plain);
    ~TestServer();

    // "http://127.0.0.1:<port>", or "https://…" over TLS.
    std::string Address() const;

    // Settings whose transport is the real client.
    static ApplicationSettings ClientSettings();

    // Steps frames while the network works, which takes real time.
    static void StepUntil(TestApplication& application, const std::function<bool()>& condition);
    template <class T>
    static T Await(TestApplication& application, Task<T> task) {
        const Future<T> result = Spawn(App(), std::move(task));
        StepUntil(application, [&] { return result.IsDone(); });
        return result.Result();
    }

private:
    struct Running;

    std::unique_ptr<Running> _running;
};

} // namespace Qingya::Testing
