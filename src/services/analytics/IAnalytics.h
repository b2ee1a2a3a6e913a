#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"
#include "services/cloud/CloudEnums.h"

#include <string>
#include <variant>

namespace Qingya::Services {

// Names for IAnalytics::Track.
namespace TrackEvent {
inline constexpr const char* Register = "Register";
inline constexpr const char* Login = "Login";
inline constexpr const char* Logout = "Logout";
inline constexpr const char* Pay = "Pay";
inline constexpr const char* AdShow = "AdShow";
inline constexpr const char* Twice = "Twice";
inline constexpr const char* Thrice = "Thrice";
inline constexpr const char* SevenTimes = "SevenTimes";
} // namespace TrackEvent

using EventProperties = OrderedMap<std::string, std::variant<std::string, int, double, bool>>;

// One completed payment.
struct PayEventData {
    int payAmount = 0; // in cents
    std::string payType = "CNY";
    std::string orderId;
    std::string payReason; // what was bought
    bool isFirstPay = false;
    PayChannel payChannel = PayChannel::None;
    int quantity = 0;
    double coins = 0;
};

struct AdShowEventData {
    static constexpr int VideoStarted = 3;

    std::string adType = "reward";
    std::string adUnitId;
    std::string name;
    int state = 0;
};

// A back end of analytics. It ignores the events that it does not override.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual Task<> Startup() = 0;
    virtual void Track(const std::string& eventName, const EventProperties& properties) = 0;
    virtual void TrackPay(const PayEventData& data) = 0;
    virtual void TrackAdShow(const AdShowEventData&) {}
    virtual void TrackRegister() {}
    virtual void TrackLogin() {}
    virtual void TrackLogout() {}

    // The player came back on the second, third or seventh day of their account.
    virtual void TrackTwice() {}
    virtual void TrackThrice() {}
    virtual void TrackSevenTimes() {}
};

} // namespace Qingya::Services
