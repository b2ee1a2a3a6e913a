// The stand-ins for the kits that have nothing to show. None of them sends anything anywhere.

#include "framework/security/AES.h"
#include "framework/security/Digests.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "services/local/LocalAdKit.h"
#include "services/platform/Kits.h"

#include <limits>

namespace Qingya::Services {
namespace {

class LocalPhoneBridge final : public IPhoneBridge {
public:
    std::optional<std::string> GetChannel() override { return "Channel_1000"; }
    bool JoinQQGroup(const std::string&) override { return false; }

    // Random and the game's own, so that it says nothing about the machine.
    std::string DeviceId() override {
        constexpr std::string_view Key = "Qingya.DeviceId";
        if (Prefs().GetString(Key).empty()) {
            Prefs().SetString(Key, Velk::HexText(Velk::AES::RandomBytes(16)));
            Prefs().Save();
        }
        return Prefs().GetString(Key);
    }
};

// Uncaught failures reach the game's own log without it.
class LocalCrashReports final : public ICrashReportKit {
public:
    void SetDebugMode(bool) override {}
    void Configure(const std::string&, const std::string&, const std::string&, int) override {}
    void Init(const std::string&) override {}
    void EnableExceptionHandler() override {}
    void SetUserId(const std::string&) override {}
};

// Lets everybody in, for as long as they like.
class LocalCompliance final : public IComplianceKit {
public:
    void Init(const Config&, Callback callback) override { _callback = std::move(callback); }
    void Startup(const std::string&) override { _callback(MayPlay, ""); }
    void EnterGame() override {}
    void LeaveGame() override {}
    void Exit() override {}
    int RemainingTime() override { return std::numeric_limits<int>::max(); }

private:
    Callback _callback;
};

class LocalAnalytics final : public IAnalyticsKit {
public:
    void SetLogEnabled(bool) override {}
    void Start(const std::string&, const std::string&) override {}
    void Event(const std::string& name, const OrderedMap<std::string, std::string>&) override {
        Log::Info("Analytics event: {}", name);
    }
    void Pay(double cash, int, const std::string& item, int, double) override {
        Log::Info("Analytics payment: {} for {}", cash, item);
    }
};

} // namespace

Kits::Kits()
    : Phone(std::make_shared<LocalPhoneBridge>()),
      CrashReports(std::make_shared<LocalCrashReports>()),
      Compliance(std::make_shared<LocalCompliance>()),
      Analytics(std::make_shared<LocalAnalytics>()),
      Ads(std::make_shared<LocalAdKit>()),
      Payments(std::make_shared<IPaymentKit>()) {}

} // namespace Qingya::Services
