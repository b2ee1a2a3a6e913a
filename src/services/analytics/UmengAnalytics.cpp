/*
 * Forwards events and payments to the analytics kit once their values are in the kit's terms:
 * property values become text, payment channels become the kit's numbers, and amounts are divided
 * by 100.
 */
#include "services/analytics/UmengAnalytics.h"

#include "services/analytics/AnalyticsSetting.h"
#include "services/platform/Kits.h"
#include "services/platform/PluginBridgeService.h"

namespace Qingya::Services {
namespace {

struct PropertyText {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(double number) const { return NumberText(number); }
    // Bools need their own overload, or the call would promote them to int and send 1 or 0.
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
};

// The kit's own number for a payment channel.
int PaySourceOf(PayChannel channel) {
    switch (channel) {
    case PayChannel::AppleIAP:
        return 1;
    case PayChannel::Alipay:
        return 2;
    case PayChannel::WeChatPay:
        return 4;
    // GoogleIAP, the mini-game channels, None and numbers without a name share 9.
    default:
        return 9;
    }
}

} // namespace

Task<> UmengAnalytics::Startup() {
    IAnalyticsKit& kit = *Global<Kits>().Analytics;
    kit.SetLogEnabled(false);
    kit.Start(AnalyticsSetting::Instance().umengAppKeyForAndroid, NameOf(PluginBridgeService::GetChannel()));
    co_return;
}

void UmengAnalytics::Track(const std::string& eventName, const EventProperties& properties) {
    OrderedMap<std::string, std::string> attributes;
    for (const auto& [name, value] : properties) {
        attributes.Set(name, std::visit(PropertyText{}, value));
    }
    Global<Kits>().Analytics->Event(eventName, attributes);
}

void UmengAnalytics::TrackPay(const PayEventData& data) {
    // Dividing by 100.0 keeps the fraction even if the amount is an integer: 1250 becomes 12.5.
    const double cash = data.payAmount / 100.0;
    Global<Kits>().Analytics->Pay(cash, PaySourceOf(data.payChannel), data.payReason, data.quantity, cash);
}

} // namespace Qingya::Services
