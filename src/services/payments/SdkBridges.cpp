/*
 * Carries payment and login requests from the game to the payment kit and brings the kit's answers
 * back. Requests go straight through PaymentKit(); answers arrive as text in the callback methods,
 * which turn them into result codes or pass them on through the public callback fields. A WeChat
 * login takes one step more, because its code is exchanged for an open id in the cloud before the
 * listener hears.
 */
#include "services/payments/SdkBridges.h"

#include "services/cloud/CloudService.h"
#include "services/payments/PaySetting.h"
#include "services/platform/Kits.h"

namespace Qingya::Services {
namespace {

// Looks the kit up on each call, so a replaced kit serves the next request. Payments must not be
// null.
IPaymentKit& PaymentKit() {
    return *Global<Kits>().Payments;
}

// A result of the store may carry the purchase's receipt, which must not reach the log.
std::string WithoutReceipt(const std::string& result) {
    // Lower-casing first lets "Receipt" match too. One match withholds the whole text, not just
    // the receipt.
    return ToLowerAscii(result).find("receipt") == std::string::npos ? result : "(withheld)";
}

} // namespace

void AlipaySDKManager::Pay(const std::string& orderInfo) const {
    PaymentKit().AlipayPay(orderInfo);
}

void AlipaySDKManager::AlipayCallback(const std::string& result) const {
    // Only this exact text, "payment succeeded", counts as success; a cancelled payment or an
    // empty result reports Failed.
    alipayCallback(result == "支付成功" ? AlipaySDKResultCode::Succ : AlipaySDKResultCode::Failed);
}

void WeChatSDKManager::OnSingletonInit() {
    weChatSDKCallObjName = Object().Name();
    PaySetting::Instance();
}

void WeChatSDKManager::WeChatInit(const std::string& appid, const std::string& universalLink) const {
    PaymentKit().WeChatInit(appid, universalLink);
}

bool WeChatSDKManager::IsWeChatInstalled() const {
    return PaymentKit().IsWeChatInstalled();
}

void WeChatSDKManager::WeChatLogin() const {
    PaymentKit().WeChatLogin();
}

void WeChatSDKManager::WeChatPay(const std::string& appid, const std::string& partnerid,
                                 const std::string& prepayid, const std::string& noncestr,
                                 const std::string& timestamp, const std::string& sign) const {
    // The braces fill SignedOrder by position and all six values are strings, so a swapped pair
    // would still compile.
    PaymentKit().WeChatPay({appid, partnerid, prepayid, noncestr, timestamp, sign});
}

void WeChatSDKManager::LoginCallback(const std::string& code) {
    // The kit reports a refused or cancelled authorization in place of a code. Any other text is
    // taken for a login code.
    if (code == "用户拒绝授权" || code == "用户取消授权") {
        wechatLoginCallback(std::nullopt);
    } else {
        Detach(*this, ExchangeForOpenId(code));
    }
}

// Takes the code by value so that the coroutine owns it; a reference could dangle once
// LoginCallback has returned.
Task<> WeChatSDKManager::ExchangeForOpenId(std::string code) {
    const WeChatSdkDataResp reply = co_await CloudService::GetWeChatSdkData(std::move(code));
    wechatLoginCallback(reply.openid);
}

void WeChatSDKManager::WeChatPayCallback(const std::string& retCode) const {
    // Text that is no number becomes PayFailed; "-2" passes through as Cancel.
    wechatPayCallback(ParseInt(retCode).value_or(WeChatSDKResultCode::PayFailed));
}

void AppleSdkManager::Init(const std::string& userId) const {
    PaymentKit().StoreInit(userId);
}

void AppleSdkManager::Enumerate(const std::string& offersString) const {
    PaymentKit().StoreEnumerate(offersString);
}

void AppleSdkManager::IosPay(const std::string& offerId, const std::string& orderNo,
                             const std::string& userId) const {
    PaymentKit().StorePay(offerId, orderNo, userId);
}

void AppleSdkManager::Complete(const std::string& transaction) const {
    Log::Info("---Apple---Complete():服务器已经下发商品相应的东西transaction:{0}", transaction);
}

void AppleSdkManager::OnIAPComplete(const std::string& ret) const {
    Log::Info("---Apple---OnIAPComplete():iossdk购买完成 ret:{0}", WithoutReceipt(ret));
    // The listener gets the full result, receipt included; only the log is shortened.
    iosPayCallback(ret);
}

void AppleSdkManager::OnIAPEnumerate(const std::string& ret) const {
    Log::Info("---Apple---OnIAPEnumerate():iossdk刷新商品列表ret:{0}", WithoutReceipt(ret));
    iosEnumerateCallback(ret);
}

void AppleSdkManager::OnIAPPurchaseCanceled(const std::string& ret) const {
    Log::Info("---Apple---OnIAPPurchaseCanceled():iossdk购买取消ret:{0}", WithoutReceipt(ret));
}

void AppleSdkManager::OnIAPFinalize(const std::string& ret) const {
    Log::Info("---Apple---OnIAPFinalize():iossdk订单完成ret:{0}", WithoutReceipt(ret));
}

void AppleSdkManager::OnIAPPurchaseFailed(const std::string& ret) const {
    Log::Info("---Apple---OnIAPPurchaseFailed():iossdk购买失败ret:{0}", WithoutReceipt(ret));
}

} // namespace Qingya::Services
