/*
 * Sends analytics events as signed web forms. The Track methods give Report a path and their own
 * fields; it adds the common ones and starts Request without waiting for it. Request signs and
 * posts the form, then returns the field list to the pool. Startup also asks the cloud for the
 * player's channel, which later reports carry as their source.
 */
#include "services/analytics/TolvanAnalytics.h"

#include "framework/pool/ObjectPoolManager.h"
#include "framework/security/Digests.h"
#include "framework/utils/TimeUtil.h"
#include "platform/web/Web.h"
#include "services/analytics/AnalyticsSetting.h"
#include "services/cloud/CloudService.h"
#include "services/loader/Loader.h"
#include "services/platform/PluginBridgeService.h"

#include <algorithm>

namespace Qingya::Services {

Task<> TolvanAnalytics::Startup() {
    // Begins before the query is awaited, so online time does not depend on the answer.
    Detach(*this, KeepReportingOnlineTime());
    const LoaderInfo login = Loader::Info();
    const auto reply = co_await CloudService::QueryGravityUser({login.userId, login.authId, login.unionId});
    // Without an answer, or with a channel not named below, the source keeps its initial value.
    if (!reply.Succeeded() || !reply.data) {
        co_return;
    }
    if (reply.data->channel == "wx_channel") {
        _source = Source::WxChannel;
    } else if (reply.data->channel == "byte_channel") {
        _source = Source::ByteChannel;
    }
}

void TolvanAnalytics::Track(const std::string& eventName, const EventProperties&) {
    // Only the event's name is sent; the properties are not.
    Report("/custom_event", {{"event", eventName}});
}

void TolvanAnalytics::TrackPay(const PayEventData& data) {
    // The amount goes out in cents, as it came: 6.00 is sent as 600.
    Report("/recharge", {{"name", data.payReason}, {"amount", std::to_string(data.payAmount)}});
}

void TolvanAnalytics::TrackAdShow(const AdShowEventData& data) {
    // States 1 and 2 send a fixed word for the unit; a started video, state 3, sends its real id.
    const bool hasNoUnit = data.state == 1 || data.state == 2;
    Report("/video", {{"name", data.name},
                      {"type", std::to_string(data.state)},
                      {"unitId", hasNoUnit ? "video" : data.adUnitId}});
}

void TolvanAnalytics::TrackLogin() {
    Report("/login", {});
}

void TolvanAnalytics::ReportOnlineTime(int len) {
    Report("/online_time", {{"len", std::to_string(len)}});
}

void TolvanAnalytics::Report(std::string eventPath, const WebFields& ownFields) {
    const auto fields = GetCommonData();
    // The order of the fields does not matter for the signature, since CreateSign sorts them.
    fields->insert(fields->end(), ownFields.begin(), ownFields.end());
    Detach(App(), Request(std::move(eventPath), fields));
}

std::shared_ptr<WebFields> TolvanAnalytics::GetCommonData() const {
    const GamePlatform platform = PluginBridgeService::GetPlatform();
    // The list comes from a pool, and the assignment replaces whatever it may still hold.
    auto fields = Velk::ObjectPoolManager::Instance()->Spawn<WebFields>();
    *fields = {{"appid", AnalyticsSetting::Instance().tolvanAppId},
               {"userId", std::to_string(Loader::Info().userId)},
               {"platform", platform == GamePlatform::Android ? "1"
                            : platform == GamePlatform::iOS   ? "2"
                                                              : "3"},
               {"source", std::to_string(static_cast<int>(_source))},
               {"node", "1"},
               {"timestamp", std::to_string(ToInt(Velk::TimeUtil::CurrentUnixTime()))}};
    return fields;
}

// Takes its arguments by value, because it can still be running after Report has returned.
Task<> TolvanAnalytics::Request(std::string eventPath, std::shared_ptr<WebFields> paramDict) {
    // Copied, so that the signature is added to the form but is not part of what it signs.
    WebFields form = *paramDict;
    form.emplace_back("sign", CreateSign(*paramDict));
    const WebResponse response =
        co_await Web::PostForm(AnalyticsSetting::Instance().tolvanUrl + eventPath, form);
    if (!response.Succeeded()) {
        throw std::runtime_error(response.Error);
    }
    Velk::ObjectPoolManager::Instance()->Recycle(paramDict);
}

std::string TolvanAnalytics::CreateSign(WebFields fields) {
    // Sorted by key in a copy of the list. Fields b=2 and a=1 become "a=1&b=2&", with the last &
    // kept, and the secret key follows it directly.
    std::ranges::sort(fields);
    std::string text;
    for (const auto& [key, value] : fields) {
        text += fmt::format("{0}={1}&", key, value);
    }
    return Velk::MD5::GetHash(text + AnalyticsSetting::Instance().tolvanSecretKey, true);
}

Task<> TolvanAnalytics::KeepReportingOnlineTime() {
    constexpr int Seconds = 30;
    while (true) {
        // Waits first, so each report stands for an interval that has already passed.
        co_await DelayRealTime(Seconds);
        ReportOnlineTime(Seconds);
    }
}

} // namespace Qingya::Services
