/*
 * Stands in for the network: Start logs a request, then looks for a script under the last segment
 * of its URL. Without a script the local back end answers, a script's response finishes the
 * transfer at once, and a script that returns nothing leaves the transfer in Held.
 */
#include "support/services/ScriptedCloud.h"

#include "services/cloud/TapTapService.h"
#include "services/local/LocalBackend.h"

namespace Qingya::Testing {

std::shared_ptr<ScriptedCloud> ScriptedCloud::Install() {
    const auto cloud = std::make_shared<ScriptedCloud>();
    App().SetWebTransport(cloud);
    Services::TapTapServiceSetting::Instance().URL = Address;
    return cloud;
}

WebResponse ScriptedCloud::Envelope(const std::string& record) {
    // The record goes in as a string, not as nested JSON, so a reader of the envelope has to parse
    // its result a second time.
    return WebResponse::Reply(200, JsonText({{"result", record}}));
}

void ScriptedCloud::Respond(const std::string& name, const WebResponse& response) {
    // The response is copied into the script and repeats for each request of that name until
    // another script replaces it.
    Scripts[name] = [response](const WebRequest&) { return response; };
}

void ScriptedCloud::Hold(const std::string& name) {
    Scripts[name] = [](const WebRequest&) { return std::nullopt; };
}

std::vector<std::string> ScriptedCloud::Calls(const std::string& name) const {
    std::vector<std::string> records;
    for (const WebRequest& request : Requests) {
        if (request.Url.ends_with("/1.1/functions/" + name)) {
            // A logged call whose body lacks jsonString makes at() throw instead of being skipped.
            records.push_back(ParseJson(request.Body).at("jsonString"));
        }
    }
    return records;
}

std::shared_ptr<WebTransfer> ScriptedCloud::Start(const WebRequest& request) {
    Requests.push_back(request);
    const auto script = Scripts.find(Split(request.Url, "/").back());
    if (script == Scripts.end()) {
        return WebTransfer::Finished(
            Services::LocalBackend::Answer(ReplaceAll(request.Url, Address, ""), request.Body));
    }
    if (const std::optional<WebResponse> response = script->second(request)) {
        return WebTransfer::Finished(*response);
    }
    // Held and the caller share one transfer, so when the test finishes it, the game's request is
    // finished too.
    return Held.emplace_back(std::make_shared<WebTransfer>());
}

bool ScriptedCloud::OpenInBrowser(const std::string& url) {
    Opened.push_back(url);
    return true;
}

} // namespace Qingya::Testing
