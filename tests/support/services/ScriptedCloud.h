#pragma once

#include "platform/core/Json.h"
#include "platform/web/WebTransport.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qingya::Testing {

// A network that a test scripts. Cloud functions without a script are answered by the local back end.
class ScriptedCloud final : public WebTransport {
public:
    static constexpr const char* Address = "https://cloud.test";

    // Makes a new one the running Application's transport, and points the cloud settings at it.
    static std::shared_ptr<ScriptedCloud> Install();

    // The envelope around a reply record's text.
    static WebResponse Envelope(const std::string& record);

    // Scripts, by the last segment of the path: a function's name, "date" or a file's name.
    void Answer(const std::string& name, const std::string& record) { Respond(name, Envelope(record)); }
    void Respond(const std::string& name, const WebResponse& response);
    // Leaves the requests in Held, for the test to finish.
    void Hold(const std::string& name);
    std::map<std::string, std::function<std::optional<WebResponse>(const WebRequest&)>> Scripts;
    std::vector<std::shared_ptr<WebTransfer>> Held;
    NetworkReachability Reach = NetworkReachability::ViaLocalAreaNetwork;

    // What the game did. Calls gives the record texts sent to one function.
    std::vector<std::string> Calls(const std::string& name) const;
    std::vector<WebRequest> Requests;
    std::vector<std::string> Opened;

    std::shared_ptr<WebTransfer> Start(const WebRequest& request) override;
    NetworkReachability Reachability() override { return Reach; }
    bool OpenInBrowser(const std::string& url) override;
};

} // namespace Qingya::Testing
