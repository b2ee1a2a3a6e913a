/*
 * Plays all the outside kits of the game with one object. Install puts that object behind every
 * interface in the global Kits, so calls to different kits land in one list, in the order in which
 * they were made. A test reads the list with TakeCalls, sets the public fields to choose what the
 * kits report, and invokes the stored callbacks to play a kit's answer.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "services/platform/Kits.h"

#include <fmt/ranges.h>

#include <utility>

namespace Qingya::Testing {

// Every outside kit in one: it writes down the calls that it gets, and a test plays the kits' answers.
class ScriptedKits final : public Services::IPhoneBridge,
                           public Services::ICrashReportKit,
                           public Services::IComplianceKit,
                           public Services::IAnalyticsKit,
                           public Services::IAdKit,
                           public Services::IPaymentKit {
public:
    // Makes a new one the running Application's kits.
    static std::shared_ptr<ScriptedKits> Install() {
        const auto all = std::make_shared<ScriptedKits>();
        // The six pointers share ownership of the same object, which lets a test compare the order
        // of calls across kits.
        auto& kits = Global<Services::Kits>();
        kits.Phone = all;
        kits.CrashReports = all;
        kits.Compliance = all;
        kits.Analytics = all;
        kits.Ads = all;
        kits.Payments = all;
        return all;
    }

    // Hands over the calls and leaves the list empty, so the next TakeCalls tells just what came
    // after this one.
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    std::optional<std::string> Channel = "Channel_1001";
    std::string Device = "device";
    bool VideoReady = true;
    bool HasLoginHost = false;
    // Empty until the compliance kit's Init has been called; a test invokes it to play that kit's
    // answer.
    Callback Compliance;
    // Empty until the game subscribes to the ads. A later subscription replaces the listener.
    Action<Services::VideoEvent> Video;

private:
    std::optional<std::string> GetChannel() override { return Channel; }
    std::string DeviceId() override { return Device; }
    bool JoinQQGroup(const std::string&) override { return true; }

    void SetDebugMode(bool on) override { Note("crash.debug", on); }
    void Configure(const std::string& channel, const std::string& version, const std::string& user,
                   int delay) override {
        Note("crash.configure", channel, version, user, delay);
    }
    void Init(const std::string& appId) override { Note("crash.init", appId); }
    void EnableExceptionHandler() override { Note("crash.handler"); }
    void SetUserId(const std::string& userId) override { Note("crash.user", userId); }

    // Three interfaces have an Init, told apart by their parameters: this one takes the
    // configuration, crash reports take one string and ads take two.
    void Init(const Config& config, Callback callback) override {
        Note("compliance.init", config.GameId, config.UseOwnLogin, config.ShowSwitchAccount, config.Region);
        Compliance = std::move(callback);
    }
    void Startup(const std::string& user) override { Note("compliance.start", user); }
    void EnterGame() override { Note("compliance.enter"); }
    void LeaveGame() override { Note("compliance.leave"); }
    void Exit() override { Note("compliance.exit"); }
    // A fixed answer that leaves no note, like the group and device queries above.
    int RemainingTime() override { return 0; }

    void SetLogEnabled(bool on) override { Note("analytics.log", on); }
    void Start(const std::string& appKey, const std::string& channel) override {
        Note("analytics.start", appKey, channel);
    }
    void Event(const std::string& name, const OrderedMap<std::string, std::string>& attributes) override {
        // Copying the attributes to a vector makes fmt print them as a list of pairs, in the map's
        // own order: one attribute reads [("level", "3")].
        Note("analytics.event", name, std::vector(attributes.begin(), attributes.end()));
    }
    void Pay(double cash, int source, const std::string& item, int amount, double price) override {
        Note("analytics.pay", cash, source, item, amount, price);
    }

    void Subscribe(Action<Services::VideoEvent> listener) override {
        Note("ads.subscribe");
        Video = std::move(listener);
    }
    // The ids become one argument: "a" and "b" are noted as "ads.load a,b".
    void LoadAutomatically(const std::vector<std::string>& ids) override { Note("ads.load", Join(ids, ",")); }
    void SetChannel(const std::string& channel) override { Note("ads.channel", channel); }
    void SetDebugLog(bool on) override { Note("ads.log", on); }
    void Init(const std::string& appId, const std::string& appKey) override {
        Note("ads.init", appId, appKey);
    }
    // The same answer for any placement, and the question is not noted, so polling does not fill
    // the list of calls.
    bool IsVideoReady(const std::string&) override { return VideoReady; }
    void ShowVideo(const std::string& placement) override { Note("ads.show", placement); }

    void AlipayPay(const std::string& order) override { Note("pay.order", order); }
    bool IsWeChatInstalled() override { return HasLoginHost; }
    void WeChatLogin() override { Note("pay.login"); }
    void WeChatPay(const SignedOrder& order) override {
        Note("pay.signed", order.AppId, order.PartnerId, order.PrepayId, order.Nonce, order.Timestamp,
             order.Sign);
    }
    void StoreEnumerate(const std::string& offerIds) override { Note("pay.enumerate", offerIds); }

    // Appends each argument after a space: Note("ads.init", "a", "k") records "ads.init a k", a
    // bool reads true or false, and a call without arguments is its bare name. Strings are not
    // quoted, so an argument that contains a space looks like two.
    void Note(std::string call, const auto&... arguments) {
        ((call += fmt::format(" {}", arguments)), ...);
        _calls.push_back(std::move(call));
    }

    std::vector<std::string> _calls;
};

} // namespace Qingya::Testing
