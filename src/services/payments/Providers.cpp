/*
 * Adapts the payment kits to the IProvider steps and turns their answers into calls of the Config
 * delegates. SdkProvider keeps the running purchase as pending, because its kits return only a
 * code; OnResult maps that code to Succeed, Fail or Cancel, which act on the pending transaction.
 * With a Verify handler set, a success leaves it pending until Complete arrives with the same id,
 * while failure and cancellation clear it. AppleProvider keeps no pending purchase and builds a
 * new transaction from what the store sends.
 */
#include "services/payments/Providers.h"

#include "services/cloud/TapTapService.h"
#include "services/payments/SdkBridges.h"
#include "services/platform/PluginBridgeService.h"

#include <algorithm>

namespace Qingya::Services::IAP {
namespace {

struct StoreProduct {
    std::string productIdentifier;
    QINGYA_FIELDS(productIdentifier)
};

std::string ExtraInfoText(const Record auto& record) {
    return WireText(ToJson(record));
}

// On other platforms IAPByteMinigameProvider sends no extra info with the order and leaves the
// payload untouched.
bool PaysThroughTheHost() {
    return PluginBridgeService::GetPlatform() == GamePlatform::Android;
}

} // namespace

void ConfiguredProvider::Enumerate(const Items& items) {
    for (const auto& item : items) {
        item->valid = true;
    }
    // Called after the loop, since the manager's handler erases from Payouts, which can be the
    // very list being walked.
    mConfig.OnEnumerate();
}

// An earlier order may be settled while the player is paying for the next, whose result is yet to come.
void SdkProvider::Complete(const ClientTransaction& transaction) {
    if (mCurrent && mCurrent->transactionId == transaction.transactionId) {
        ClearPending();
    }
}

void SdkProvider::MakePending(const Item& item, TransactionPtr transaction) {
    mCurrent = std::move(transaction);
    mCurrentItem = item;
}

void SdkProvider::ReplacePending(const Item& item, TransactionPtr transaction) {
    if (mCurrent) {
        // Succeed may leave the earlier purchase pending; MakePending then overwrites it, and its
        // settling goes on in the manager.
        Succeed();
    }
    MakePending(item, std::move(transaction));
}

void SdkProvider::Succeed() {
    // mCurrent is null when nothing is pending, which the manager's OnVerify ignores.
    if (mConfig.Verify) {
        mConfig.Verify(mCurrent);
    } else {
        ClearPending();
    }
}

void SdkProvider::Fail(const std::string& error) {
    // The report comes first, because clearing drops the transaction that it carries.
    mConfig.OnPurchaseFailed(error, mCurrent);
    ClearPending();
}

void SdkProvider::Cancel() {
    mConfig.OnPurchaseCanceled(mCurrent);
    ClearPending();
}

void SdkProvider::ClearPending() {
    mCurrent.reset();
    mCurrentItem.reset();
}

AlipaySDKProvider::AlipaySDKProvider(Config config) : SdkProvider(std::move(config)) {
    AlipaySDKManager::Instance()->alipayCallback = {this, &AlipaySDKProvider::OnResult};
}

void AlipaySDKProvider::PurchaseItem(const Item& item, const TransactionPtr& transaction,
                                     const std::string& extraInfo) {
    // Made pending before Pay, so that a result finds its transaction. With blank extraInfo the
    // kit is not called, but the purchase is pending all the same.
    ReplacePending(item, transaction);
    if (!IsBlank(extraInfo)) {
        AlipaySDKManager::Instance()->Pay(FromJsonText<AlipayServerExtraInfo>(extraInfo).orderInfo);
    }
}

void AlipaySDKProvider::OnResult(int code) {
    switch (code) {
    case AlipaySDKResultCode::Succ:
        return Succeed();
    case AlipaySDKResultCode::Failed:
        return Fail("Error Code From Alipay SDK——AlipaySDKResultCode.Failed");
    // Any code not named above counts as a failure, so an unknown answer leaves no purchase
    // pending.
    default:
        return Fail("Error Code From Alipay SDK");
    }
}

WeChatSDKProvider::WeChatSDKProvider(Config config) : SdkProvider(std::move(config)) {
    WeChatSDKManager::Instance()->wechatPayCallback = {this, &WeChatSDKProvider::OnResult};
}

std::string WeChatSDKProvider::BeforeBuy(const ClientTransaction&) {
    return ExtraInfoText(WeChatClientExtraInfo{mConfig.openID, "app"});
}

void WeChatSDKProvider::PurchaseItem(const Item& item, const TransactionPtr& transaction,
                                     const std::string& extraInfo) {
    ReplacePending(item, transaction);
    const auto order = FromJsonText<WeChatOrderData>(extraInfo);
    // All six arguments are strings, and their order differs from that of WeChatOrderData's
    // members, so the compiler would not notice a swap.
    WeChatSDKManager::Instance()->WeChatPay(order.appid, order.partnerid, order.prepayid, order.noncestr,
                                            order.timestamp, order.sign);
}

void WeChatSDKProvider::OnResult(int code) {
    switch (code) {
    case WeChatSDKResultCode::Succ:
        return Succeed();
    case WeChatSDKResultCode::Cancel:
        return Cancel();
    case WeChatSDKResultCode::PayFailed:
        return Fail("Error Code From Wechat SDK——WeChatSDKResultCode.PayFailed");
    case WeChatSDKResultCode::WechatInstalledFailed:
        return Fail("Error Code From Wechat SDK——WeChatSDKResultCode.WechatInstalledFailed");
    default:
        return Fail("Error Code From Wechat SDK");
    }
}

std::string IAPWaChatMinigameProvider::BeforeBuy(const ClientTransaction&) {
    return ExtraInfoText(
        WeChatMinigameClientExtraInfo{mConfig.openID, TapTapServiceSetting::Instance().dummyName});
}

void IAPWaChatMinigameProvider::PurchaseItem(const Item& item, const TransactionPtr& transaction,
                                             const std::string& extraInfo) {
    const auto balance = FromJsonText<WeChatMinigameServerExtraInfo>(extraInfo);
    // MakePending, unlike ReplacePending, sends no earlier purchase to verification. It has to
    // precede Succeed, which reports the pending transaction; when the balance is not enough, the
    // purchase waits for OnResult.
    MakePending(item, transaction);
    if (balance.isEnough) {
        Succeed();
    }
}

void IAPWaChatMinigameProvider::Verify(ClientTransaction& transaction) {
    transaction.payload = ExtraInfoText(
        WeChatMinigameVerifyExtraInfo{mConfig.openID, TapTapServiceSetting::Instance().dummyName});
}

void IAPWaChatMinigameProvider::OnResult(int code) {
    switch (code) {
    case WeChatMiniGameResultCode::Succ:
        return Succeed();
    case WeChatMiniGameResultCode::Failed:
        return Fail("Error Code From Wechat SDK——WeChatMiniGameResultCode.Failed");
    default:
        return Fail("Error Code From Wechat SDK");
    }
}

std::string IAPByteMinigameProvider::BeforeBuy(const ClientTransaction&) {
    return PaysThroughTheHost() ? ExtraInfoText(ByteMinigameClientExtraInfo{mConfig.openID}) : "";
}

void IAPByteMinigameProvider::Verify(ClientTransaction& transaction) {
    if (PaysThroughTheHost()) {
        transaction.payload = ExtraInfoText(ByteMinigameVerifyExtraInfo{mConfig.openID});
    }
}

void IAPByteMinigameProvider::OnResult(int code) {
    switch (code) {
    case ByteMiniGameResultCode::Succ:
        return Succeed();
    case ByteMiniGameResultCode::Failed:
        return Fail("Error Code From Byte SDK——ByteMiniGameResultCode.Failed");
    default:
        return Fail("Error Code From Byte SDK");
    }
}

AppleProvider::AppleProvider(Config config) : ConfiguredProvider(std::move(config)) {
    AppleSdkManager::Instance()->iosPayCallback = {this, &AppleProvider::OnIAPComplete};
    AppleSdkManager::Instance()->iosEnumerateCallback = {this, &AppleProvider::OnIAPEnumerate};
}

void AppleProvider::Enumerate(const Items& items) {
    // Once the store has answered, later lists are marked valid as a whole without asking it
    // again.
    if (hasEnumrate) {
        ConfiguredProvider::Enumerate(items);
        return;
    }
    std::vector<std::string> offers;
    for (const auto& item : items) {
        offers.push_back(item->thirdPartyId);
    }
    // The copied list shares its items with the shop, so marks set when the answer comes still
    // reach them. The ids go out as one text, such as a,b for two items.
    _awaitingProducts.push_back(items);
    AppleSdkManager::Instance()->Enumerate(Join(offers, ","));
}

void AppleProvider::Complete(const ClientTransaction& transaction) {
    AppleSdkManager::Instance()->Complete(transaction.transactionId);
}

void AppleProvider::OnIAPEnumerate(const std::string& json) {
    // An answer that no list waits for is ignored.
    if (_awaitingProducts.empty()) {
        return;
    }
    const auto products = FromJsonText<std::vector<StoreProduct>>(json);
    // All are marked before anybody hears of it, since the manager drops what is not valid by then.
    const std::vector<Items> answered = std::exchange(_awaitingProducts, {});
    for (const Items& items : answered) {
        for (const auto& item : items) {
            // The result is assigned either way: if the store knows only a, then of items a and b
            // the first becomes true and the second false, even if it was marked before.
            item->valid =
                std::ranges::count(products, item->thirdPartyId, &StoreProduct::productIdentifier) > 0;
        }
    }
    mConfig.OnEnumerate();
    hasEnumrate = true;
}

void AppleProvider::OnIAPComplete(const std::string& data) {
    const auto purchase = FromJsonText<CbData>(data);
    // The info stays empty, so Settle fetches the order by user and id. A userId that cannot be
    // parsed becomes 0.
    const auto transaction = std::make_shared<ClientTransaction>(
        ClientTransaction{.userId = ParseInt(purchase.userId).value_or(0),
                          .payload = ExtraInfoText(IosVerifyExtraInfo{purchase.receipt}),
                          .channel = PayChannel::AppleIAP,
                          .transactionId = purchase.orderId});
    if (mConfig.Verify) {
        mConfig.Verify(transaction);
    } else {
        // Without a handler nothing would settle the order, so it is completed with the store at
        // once.
        Complete(*transaction);
    }
}

} // namespace Qingya::Services::IAP
