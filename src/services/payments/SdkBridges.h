#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "platform/core/Task.h"

#include <optional>
#include <string>

// The bridges to the payment and login kits. A kit answers by calling a method of its bridge, which hands the
// result to whoever set the callback last.

namespace Qingya::Services {

namespace AlipaySDKResultCode {
inline constexpr int Succ = 0;
inline constexpr int Failed = 1;
} // namespace AlipaySDKResultCode

namespace WeChatSDKResultCode {
inline constexpr int Succ = 0;
inline constexpr int PayFailed = -1;
inline constexpr int Cancel = -2;
inline constexpr int LoginReject = -4;
inline constexpr int WechatInstalledFailed = -8;
} // namespace WeChatSDKResultCode

class AlipaySDKManager final : public Velk::SceneSingleton<AlipaySDKManager> {
public:
    void Pay(const std::string& orderInfo) const;

    // From the kit.
    void AlipayCallback(const std::string& result) const;

    Action<int> alipayCallback;

private:
    void OnSingletonInit() override { _aliSDKCallObjName = Object().Name(); }

    // The object and method to which the kit addresses its result, and the kit's own entry point.
    std::string _aliSDKCallObjName;
    std::string _aliSDKCallFuncName = "AlipayCallback";
    std::string _javaClassStr = "velk.sdk.alipay.AliSDKActivity";
};

class WeChatSDKManager final : public Velk::SceneSingleton<WeChatSDKManager> {
public:
    void WeChatInit(const std::string& appid, const std::string& universalLink) const;
    bool IsWeChatInstalled() const;
    void WeChatLogin() const;
    void WeChatPay(const std::string& appid, const std::string& partnerid, const std::string& prepayid,
                   const std::string& noncestr, const std::string& timestamp, const std::string& sign) const;

    // From the kit.
    void LoginCallback(const std::string& code);
    void WeChatPayCallback(const std::string& retCode) const;

    // The object to which the kit addresses its results.
    std::string weChatSDKCallObjName;

    // Hears the player's open id, or none when the login did not happen.
    Action<std::optional<std::string>> wechatLoginCallback;
    Action<int> wechatPayCallback;

private:
    void OnSingletonInit() override;
    Task<> ExchangeForOpenId(std::string code);
};

class AppleSdkManager final : public Velk::SceneSingleton<AppleSdkManager> {
public:
    void Init(const std::string& userId) const;
    void Enumerate(const std::string& offersString) const;
    void IosPay(const std::string& offerId, const std::string& orderNo, const std::string& userId) const;
    void Complete(const std::string& transaction) const;

    // From the kit.
    void OnIAPComplete(const std::string& ret) const;
    void OnIAPEnumerate(const std::string& ret) const;
    void OnIAPPurchaseCanceled(const std::string& ret) const;
    void OnIAPFinalize(const std::string& ret) const;
    void OnIAPPurchaseFailed(const std::string& ret) const;

    Action<std::string> iosPayCallback;
    Action<std::string> iosEnumerateCallback;
};

} // namespace Qingya::Services
