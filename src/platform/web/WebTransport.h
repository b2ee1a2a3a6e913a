#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qingya {

using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    std::string Url;
    std::string Method = "GET";
    WebFields Headers;
    std::string Body;
    // How long the other side may stay silent.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
    // How long the whole exchange may take, however steadily the reply trickles in. No limit when absent, for
    // downloads whose length is their own.
    std::optional<std::chrono::milliseconds> Deadline;
    // A longer reply is cut off as a connection error.
    std::int64_t MaxReplyBytes = 64 << 20;
    // For content that must not be tampered with: every address on the way has to be Web::IsSecure.
    bool SecureOnly = false;

    // Whatever the case of its name; empty when there is none.
    std::string Header(std::string_view name) const;
};

enum class WebResult { Success, ConnectionError, ProtocolError };

struct WebResponse {
    // A whole reply: a success for a status of 200 to 299, otherwise a protocol error.
    static WebResponse Reply(int status, std::string body);
    static WebResponse ConnectionFailure(std::string error);

    WebResult Result = WebResult::Success;
    // 0 when no reply came.
    int Status = 0;
    std::string Body;
    // Empty on success.
    std::string Error;

    bool Succeeded() const { return Result == WebResult::Success; }
};

// A request under way, filled in by its transport. Letting go of it abandons the request.
struct WebTransfer {
    virtual ~WebTransfer() = default;

    // A transfer that is over already, for transports that answer on the spot.
    static std::shared_ptr<WebTransfer> Finished(WebResponse response);

    bool IsDone() const { return Response.has_value(); }
    // From 0 to 1; 0 while the length of the reply is unknown.
    float Progress() const;

    std::int64_t ReceivedBytes = 0;
    std::int64_t TotalBytes = 0;
    std::optional<WebResponse> Response;
};

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// What carries the game's requests: the network, or a stand-in that answers on the device.
class WebTransport {
public:
    virtual ~WebTransport() = default;

    // Never null and never throws: a failure is a response.
    virtual std::shared_ptr<WebTransfer> Start(const WebRequest& request) = 0;
    virtual NetworkReachability Reachability() { return NetworkReachability::ViaLocalAreaNetwork; }
    // False when no browser took the address.
    virtual bool OpenInBrowser(const std::string& /*url*/) { return false; }
};

// The real client: http and https only, certificates verified, at most ten redirects followed, and none from
// https to http. It opens no socket before its first request and is driven by the window system's event loop.
std::unique_ptr<WebTransport> MakeNetworkTransport();

} // namespace Qingya
