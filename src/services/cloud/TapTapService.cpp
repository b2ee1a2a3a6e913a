/*
 * Turns each back-end call into one HTTP request: CloudRequest checks the address and builds it,
 * the caller adds headers and any body, and FetchJson sends it and parses the answer. Failures
 * travel up as exceptions. CallFunc turns them into a failed reply and GetServerUtcDateTime into
 * the local time, while the object-store calls let them through. Address, id and key all come
 * through Select, so one shared flag switches them together.
 */
#include "services/cloud/TapTapService.h"

#include "framework/security/Digests.h"
#include "framework/utils/TimeUtil.h"
#include "platform/web/Web.h"

namespace Qingya::Services {

// Invalid UTF-8 is replaced, where the default handler would throw. CallFunc relies on this in its
// catch blocks, since the text of an exception may hold any bytes.
std::string WireText(const Json& json) {
    return json.dump(-1, ' ', true, Json::error_handler_t::replace);
}

namespace TapTapService {
namespace {

struct CloudEnvironment {
    bool IsProduction = true;
};

// Takes pointers to members and reads the flag at each call, so a switch takes effect with the
// next request built. The reference points into the settings instance.
const std::string& Select(std::string TapTapServiceSetting::*production,
                          std::string TapTapServiceSetting::*test) {
    return TapTapServiceSetting::Instance().*(Global<CloudEnvironment>().IsProduction ? production : test);
}

const std::string& GetAppId() {
    return Select(&TapTapServiceSetting::AppId, &TapTapServiceSetting::TestAppId);
}

const std::string& GetAppKey() {
    return Select(&TapTapServiceSetting::AppKey, &TapTapServiceSetting::TestAppKey);
}

// Follows the settings, whichever address is in use.
std::string GetEnvironment() {
    return TapTapServiceSetting::Instance().EnableProduction ? "1" : "0";
}

// Proves that the key is known without sending it.
std::string GetSign() {
    const std::string time = NumberText(Velk::TimeUtil::ToUnixTime(DateTime::UtcNow()));
    // The time is repeated after the comma so that the receiver can compute the same hash: at time
    // 100 this is the MD5 of "100" plus the key, then ",100".
    return Velk::MD5::GetHash(time + GetAppKey(), true) + ',' + time;
}

// Thrown before anything is sent. Its text is for the log; the player is told InClearText.
struct AddressRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* InClearText =
    "云服务地址没有加密，已拒绝连接。请在 TapTapServiceSetting.json 中改用 https 地址。";

// Over plain http the sign, the user id and every call would travel in clear, so only this machine may be
// spoken to that way. No redirect may lead a request off https either.
WebRequest CloudRequest(std::string path, std::string method = "GET") {
    const std::string& url = GetUrl();
    if (Web::IsWebAddress(url) && !Web::IsSecure(url)) {
        throw AddressRefused(
            fmt::format("The cloud address '{}' in TapTapServiceSetting.json is refused: over "
                        "plain http the login would travel in clear. Give an https address, "
                        "or http to this machine's loopback.",
                        url));
    }
    return {
        .Url = url + path, .Method = std::move(method), .Deadline = Web::CallDeadline, .SecureOnly = true};
}

// Takes the request by value because the coroutine outlives the caller's local variable.
Task<Json> FetchJson(WebRequest request) {
    const WebResponse response = co_await Web::Send(std::move(request));
    if (!response.Succeeded()) {
        throw std::runtime_error(response.Error);
    }
    co_return ParseJson(response.Body);
}

// A string comes back without its quotes, and any other value as JSON text: "ab" gives ab, and
// {"a":1} stays {"a":1}. A missing or null member throws, so it cannot pass for an empty answer.
std::string MemberText(const Json& reply, std::string_view name) {
    const auto member = reply.find(name);
    if (member == reply.end() || member->is_null()) {
        throw JsonError(fmt::format("The reply has no member '{}'.", name));
    }
    return member->is_string() ? member->get<std::string>() : JsonText(*member);
}

// Escaping leaves dots alone, and no escape stops a segment of dots from climbing the path.
std::string PathSegment(std::string_view name) {
    if (name == "." || name == "..") {
        throw std::invalid_argument("A class or an object cannot be named with dots alone.");
    }
    return '/' + Web::Escape(name);
}

// Assigns the whole list, so a header set before this call is lost.
void SetRequestHeader(WebRequest& request) {
    request.Headers = {{"X-LC-Id", GetAppId()},
                       {"X-LC-Sign", GetSign()},
                       {"X-LC-Prod", GetEnvironment()},
                       {"Content-Type", "application/json"}};
}

// Not a coroutine: path is used up before this returns, so it may refer to a temporary. Only the
// request lives on, moved into FetchJson.
Task<Json> CallObjectStore(std::string method, const std::string& path, std::string body = {}) {
    WebRequest request = CloudRequest("/1.1/classes" + path, std::move(method));
    request.Body = std::move(body);
    SetRequestHeader(request);
    return FetchJson(std::move(request));
}

} // namespace

void EnableProductionEnv(bool isProduction) {
    Global<CloudEnvironment>().IsProduction = isProduction;
}

const std::string& GetUrl() {
    return Select(&TapTapServiceSetting::URL, &TapTapServiceSetting::TestURL);
}

Task<std::string> CallFunc(std::string functionName, std::string json) {
    try {
        WebRequest request = CloudRequest("/1.1/functions/" + functionName, "POST");
        request.Headers = {
            {"X-LC-Id", GetAppId()}, {"X-LC-Prod", GetEnvironment()}, {"Content-Type", "application/json"}};
        // The request's text travels as a string inside another object: {"id":1} becomes
        // {"jsonString":"{\"id\":1}"}.
        request.Body = WireText({{"jsonString", json}});
        co_return MemberText(co_await FetchJson(std::move(request)), "result");
    } catch (const AddressRefused& refusal) {
        Log::Error("{}", refusal.what());
        co_return WireText(ToJson(FailedReply(ErrorCode::ClientException, InClearText)));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        co_return WireText(ToJson(FailedReply(ErrorCode::ClientException, failure.what())));
    }
}

Task<DateTime> GetServerUtcDateTime() {
    try {
        WebRequest request = CloudRequest("/1.1/date");
        request.Headers = {{"X-LC-Id", GetAppId()}, {"X-LC-Sign", GetSign()}};
        const std::string date = MemberText(co_await FetchJson(std::move(request)), "iso");
        // If the text is not a date, value() throws, and the handler below answers with the local
        // time.
        co_return DateTime::Parse(date).value().ToUtc();
    } catch (const std::exception&) {
        Log::Error("服务器时间获取失败，返回本地时间。");
        co_return DateTime::UtcNow();
    }
}

Task<Json> QueryObject(std::string className, std::string json) {
    // Awaiting inside a coroutine means that a refused name or address also surfaces when the
    // caller awaits the task. The filter is escaped because its braces and quotes cannot stand in
    // a URL.
    co_return co_await CallObjectStore("GET", PathSegment(className) + "?where=" + Web::Escape(json));
}

Task<Json> UpdateObject(std::string className, std::string objectId, std::string json) {
    co_return co_await CallObjectStore("PUT", PathSegment(className) + PathSegment(objectId),
                                       std::move(json));
}

Task<Json> CreateObject(std::string className, std::string json) {
    co_return co_await CallObjectStore("POST", PathSegment(className), std::move(json));
}

} // namespace TapTapService
} // namespace Qingya::Services
