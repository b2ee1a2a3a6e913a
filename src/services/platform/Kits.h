#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The outside kits, each as narrow as the game's use of it. They call back on the main thread.

namespace Qingya::Services {

// What only the device knows.
class IPhoneBridge {
public:
    static constexpr std::string_view NoDeviceId = "n/a";

    virtual ~IPhoneBridge() = default;
    virtual std::optional<std::string> GetChannel() = 0;
    virtual std::string DeviceId() = 0;
    virtual bool JoinQQGroup(const std::string& key) = 0;
};

class ICrashReportKit {
public:
    virtual ~ICrashReportKit() = default;
    virtual void SetDebugMode(bool on) = 0;
    virtual void Configure(const std::string& channel, const std::string& version, const std::string& user,
                           int delay) = 0;
    virtual void Init(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

// Decides whether a player, who may be a minor, may play now. It shows its own screens as it needs.
class IComplianceKit {
public:
    // Two of the codes that the callback hears.
    static constexpr int MayPlay = 500;
    static constexpr int StartAfresh = 9002;

    struct Config {
        static constexpr int MainlandChina = 1;

        std::string GameId;
        bool UseOwnLogin = false;
        bool ShowSwitchAccount = false;
        int Region = MainlandChina;
    };
    using Callback = Action<int, std::string>;

    virtual ~IComplianceKit() = default;
    virtual void Init(const Config& config, Callback callback) = 0;
    virtual void Startup(const std::string& userIdentifier) = 0;
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
    virtual void Exit() = 0;

    // In seconds.
    virtual int RemainingTime() = 0;
};

class IAnalyticsKit {
public:
    virtual ~IAnalyticsKit() = default;
    virtual void SetLogEnabled(bool on) = 0;
    virtual void Start(const std::string& appKey, const std::string& channelId) = 0;
    virtual void Event(const std::string& name, const OrderedMap<std::string, std::string>& attributes) = 0;
    virtual void Pay(double cash, int source, const std::string& item, int amount, double price) = 0;
};

// A replay is a second video that the kit offers by itself after the first.
enum class VideoEvent {
    Loaded,
    LoadFailed,
    Started,
    Ended,
    PlayFailed,
    Clicked,
    RewardEarned,
    Closed,
    ReplayStarted,
    ReplayFailed,
    ReplayEnded,
    ReplayClicked,
    ReplayRewardEarned
};

class IAdKit {
public:
    virtual ~IAdKit() = default;
    virtual void Subscribe(Action<VideoEvent> listener) = 0;
    virtual void LoadAutomatically(const std::vector<std::string>& placementIds) = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void Init(const std::string& appId, const std::string& appKey) = 0;
    virtual bool IsVideoReady(const std::string& placementId) = 0;
    virtual void ShowVideo(const std::string& placementId) = 0;
};

// The payment channels' and the host login's native side, which answers through the bridges of SdkBridges.h.
// As it stands it is that of a device with none of them installed: every call goes nowhere.
class IPaymentKit {
public:
    struct SignedOrder {
        std::string AppId;
        std::string PartnerId;
        std::string PrepayId;
        std::string Nonce;
        std::string Timestamp;
        std::string Sign;
    };

    virtual ~IPaymentKit() = default;
    virtual void AlipayPay(const std::string& /*orderInfo*/) {}

    virtual bool IsWeChatInstalled() { return false; }
    virtual void WeChatInit(const std::string& /*appId*/, const std::string& /*universalLink*/) {}
    virtual void WeChatLogin() {}
    virtual void WeChatPay(const SignedOrder&) {}

    virtual void StoreInit(const std::string& /*userId*/) {}
    virtual void StoreEnumerate(const std::string& /*offerIds*/) {}
    virtual void StorePay(const std::string& /*offerId*/, const std::string& /*orderNo*/,
                          const std::string& /*userId*/) {}
};

// The kits of this run, at first the stand-ins of services/local. Reach them with Global<Kits>().
struct Kits {
    Kits();

    std::shared_ptr<IPhoneBridge> Phone;
    std::shared_ptr<ICrashReportKit> CrashReports;
    std::shared_ptr<IComplianceKit> Compliance;
    std::shared_ptr<IAnalyticsKit> Analytics;
    std::shared_ptr<IAdKit> Ads;
    std::shared_ptr<IPaymentKit> Payments;
};

} // namespace Qingya::Services
