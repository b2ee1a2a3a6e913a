/*
 * Answers real HTTP or HTTPS requests on loopback from a handler that the test supplies, including
 * replies that come slowly or break off. The constructor binds a port, listens on a thread of its
 * own and returns once the server is up; the destructor stops it. On the client side,
 * ClientSettings gives an application a real network transport, and StepUntil steps that
 * application while actual time passes.
 */
#include "support/platform/TestServer.h"

#include "support/platform/TestWindow.h"

#include <QTest>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

namespace Qingya::Testing {
namespace {

// The C function that frees the object is part of the type, so the key and certificate are
// released on the throwing path as well.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

// A server for 127.0.0.1 whose certificate is its own signature.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    if (!key || !certificate) {
        throw std::runtime_error("No key for the test server could be made.");
    }
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // The certificate is valid from an hour ago until an hour from now, in seconds relative to the
    // current time.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Naming the subject as issuer makes the certificate self-issued. Signing comes last because
    // the signature covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct TestServer::Running {
    std::unique_ptr<httplib::Server> Server;
    std::string Scheme;
    int Port = 0;
    // Ends a trickle that the client still listens to.
    std::shared_ptr<std::atomic<bool>> Stopping = std::make_shared<std::atomic<bool>>(false);
    // The thread must stay the last member. Members are destroyed in reverse order, so the jthread
    // joins before the server it is listening on goes away.
    std::jthread Thread;
};

TestServer::TestServer(std::function<ServerReply(const WebRequest&)> handler, Security security)
    : _running(std::make_unique<Running>()) {
    // The handler runs on the server's threads, not the test's, so whatever it shares with the
    // test needs a lock or an atomic.
    const auto serve = [handler = std::move(handler), stopping = _running->Stopping](
                           const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply = handler(
            {request.path, request.method, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = reply.Status;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
        // A trickled reply announces its full length and then sends one byte per pause: 5 bytes at
        // 200 ms take about a second. Trickle is looked at before CutAfter, so it wins if both are
        // set. The reply is copied into the provider, which runs after this function has returned.
        if (reply.Trickle) {
            response.set_content_provider(
                reply.Body.size(), "application/octet-stream",
                [reply, stopping](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(*reply.Trickle);
                    return !*stopping && sink.write(reply.Body.data() + offset, 1);
                });
            return;
        }
        if (!reply.CutAfter) {
            response.set_content(reply.Body, "application/octet-stream");
            return;
        }
        // The full length is announced, but after CutAfter bytes the provider reports failure and
        // the connection ends early. CutAfter must not exceed the body's size, because that many
        // bytes are read from it.
        response.set_content_provider(reply.Body.size(), "application/octet-stream",
                                      [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.Body.data(), *reply.CutAfter);
                                          return false;
                                      });
    };
    const bool selfSigned = security == Security::SelfSigned;
    _running->Server = selfSigned ? SelfSignedServer() : std::make_unique<httplib::Server>();
    _running->Scheme = selfSigned ? "https" : "http";
    auto& server = *_running->Server;
    // An idle connection would keep the server from stopping for seconds.
    server.set_keep_alive_max_count(1);
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // The system picks a free port, so several servers can run side by side.
    _running->Port = server.bind_to_any_port("127.0.0.1");
    if (_running->Port < 0) {
        throw std::runtime_error("No port on loopback could be had.");
    }
    _running->Thread = std::jthread([&server] { server.listen_after_bind(); });
    // Without this wait, a test that ends at once could call stop before the server listens, and
    // the join would then have nothing to end it.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    *_running->Stopping = true;
    // Stopping is set before this so that a slow reply gives up at its next byte. The thread is
    // joined afterwards, when Running is destroyed.
    _running->Server->stop();
}

std::string TestServer::Address() const {
    return fmt::format("{}://127.0.0.1:{}", _running->Scheme, _running->Port);
}

ApplicationSettings TestServer::ClientSettings() {
    StartWindowSystem();
    return {.Web = MakeNetworkTransport()};
}

// qWaitFor handles Qt events between tries, which lets network replies arrive while the
// application steps. Every try steps one frame before it asks the condition, so at least one frame
// passes. The 60 seconds are real time, not the application's.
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
