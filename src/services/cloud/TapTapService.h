#pragma once

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "services/BuildSetting.h"
#include "services/cloud/CloudRecords.h"

#include <string>

namespace Qingya::Services {

// Where the cloud back end is. An address is a scheme and a host, without a trailing slash.
struct TapTapServiceSetting : BuildSetting<TapTapServiceSetting> {
    std::string AppId;
    std::string AppKey;
    std::string URL;
    std::string TestAppId;
    std::string TestAppKey;
    std::string TestURL;
    bool EnableProduction = true; // told to the back end; when off, the loader shows a banner
    std::string dummyName;        // passed through to the back end by the hosts' logins and payments
    QINGYA_FIELDS(AppId, AppKey, URL, TestAppId, TestAppKey, TestURL, EnableProduction, dummyName)
};

// JSON as the wire has it: on one line, and with everything outside printable ASCII escaped.
std::string WireText(const Json& json);

// The only client of the cloud back end. Every call is a request of its own, and none is retried. None goes
// out over plain http unless to this machine, and none waits longer than half a minute for its whole reply.
namespace TapTapService {

// Chooses between the settings' production and test address, id and key.
void EnableProductionEnv(bool isProduction);
const std::string& GetUrl();

// Calls a cloud function with a request's text and gives the reply's. A failure is logged and comes back as
// a reply with the code ClientException.
Task<std::string> CallFunc(std::string functionName, std::string json);

template <std::derived_from<ResponseBase> Reply>
Task<Reply> CallFunc(std::string functionName, std::string json) {
    const std::string record = co_await CallFunc(std::move(functionName), std::move(json));
    try {
        Reply reply;
        JsonForm<Reply>::Read(ParseJson(record), reply);
        co_return reply;
    } catch (const JsonError& failure) {
        Log::Exception(failure);
        co_return FailedReply<Reply>(ErrorCode::ClientException, failure.what());
    }
}

template <std::derived_from<ResponseBase> Reply, Record Request>
Task<Reply> CallFunc(std::string functionName, const Request& request) {
    return CallFunc<Reply>(std::move(functionName), WireText(ToJson(request)));
}

// The device's own time when the server does not say.
Task<DateTime> GetServerUtcDateTime();

// The object store. These throw when the request fails or its reply is not JSON.
Task<Json> QueryObject(std::string className, std::string json);
Task<Json> UpdateObject(std::string className, std::string objectId, std::string json);
Task<Json> CreateObject(std::string className, std::string json);

} // namespace TapTapService
} // namespace Qingya::Services
