#pragma once

#include "services/payments/IProvider.h"

// A provider for each payment channel. Making one takes over its bridge's callbacks.
namespace Qingya::Services::IAP {

namespace ByteMiniGameResultCode {
inline constexpr int Succ = 0;
inline constexpr int Failed = -1;
} // namespace ByteMiniGameResultCode

namespace WeChatMiniGameResultCode {
inline constexpr int Succ = 0;
inline constexpr int Failed = -1;
} // namespace WeChatMiniGameResultCode

// The back end's order data for WeChatSDKProvider.
struct WeChatOrderData {
    std::string appid;
    std::string partnerid;
    std::string noncestr;
    std::string package;
    std::string prepayid;
    std::string sign;
    std::string timestamp;
    QINGYA_FIELDS(appid, partnerid, noncestr, package, prepayid, sign, timestamp)
};

// The store's word of a purchase, for AppleProvider.
struct CbData {
    std::string orderId;
    std::string productIdentifier;
    std::string userId;
    std::string transactionIdentifier;
    std::string transactionDate;
    std::string receipt;
    QINGYA_FIELDS(orderId, productIdentifier, userId, transactionIdentifier, transactionDate, receipt)
};

// The parameters of a mini-game's payment message.
struct WXSendMessagePathParam {
    std::string userId;
    std::string pid;
    std::string oid;
    std::string dummyName;
    std::string pName;
    int price = 0;
    QINGYA_FIELDS(userId, pid, oid, dummyName, pName, price)
};

// A provider that can sell everything.
class ConfiguredProvider : public IProvider {
public:
    explicit ConfiguredProvider(Config config) : mConfig(std::move(config)) {}
    void Enumerate(const Items& items) override;

protected:
    Config mConfig;
};

// A provider whose kit reports a bare result code, which is about the one pending purchase.
class SdkProvider : public ConfiguredProvider {
public:
    using ConfiguredProvider::ConfiguredProvider;
    void Complete(const ClientTransaction& transaction) override;

protected:
    void MakePending(const Item& item, TransactionPtr transaction);
    // The same, after sending an earlier one to verification: it may have been paid without a word.
    void ReplacePending(const Item& item, TransactionPtr transaction);
    void Succeed();
    void Fail(const std::string& error);
    void Cancel();

private:
    void ClearPending();

    TransactionPtr mCurrent;
    std::optional<Item> mCurrentItem;
};

class AlipaySDKProvider final : public SdkProvider {
public:
    explicit AlipaySDKProvider(Config config);

    Services::PayChannel PayChannel() const override { return PayChannel::Alipay; }
    void PurchaseItem(const Item& item, const TransactionPtr& transaction,
                      const std::string& extraInfo) override;
    void OnResult(int code);
};

class WeChatSDKProvider final : public SdkProvider {
public:
    explicit WeChatSDKProvider(Config config);

    Services::PayChannel PayChannel() const override { return PayChannel::WeChatPay; }
    std::string BeforeBuy(const ClientTransaction&) override;
    void PurchaseItem(const Item& item, const TransactionPtr& transaction,
                      const std::string& extraInfo) override;
    void OnResult(int code);
};

class IAPWaChatMinigameProvider final : public SdkProvider {
public:
    using SdkProvider::SdkProvider;

    Services::PayChannel PayChannel() const override { return PayChannel::WeChatMinigamePay; }
    std::string BeforeBuy(const ClientTransaction&) override;
    void PurchaseItem(const Item& item, const TransactionPtr& transaction,
                      const std::string& extraInfo) override;
    void Verify(ClientTransaction& transaction) override;
    void OnResult(int code);
};

class IAPByteMinigameProvider final : public SdkProvider {
public:
    using SdkProvider::SdkProvider;

    Services::PayChannel PayChannel() const override { return PayChannel::ByteMinigamePay; }
    std::string BeforeBuy(const ClientTransaction&) override;
    void Verify(ClientTransaction& transaction) override;
    void OnResult(int code);
};

// Its store says which products it knows, and describes each purchase in full.
class AppleProvider final : public ConfiguredProvider {
public:
    static constexpr std::string_view Name = "itunes";

    explicit AppleProvider(Config config);

    Services::PayChannel PayChannel() const override { return PayChannel::AppleIAP; }
    void Enumerate(const Items& items) override;
    void Complete(const ClientTransaction& transaction) override;

    // From the store.
    void OnIAPEnumerate(const std::string& json);
    void OnIAPComplete(const std::string& data);
    void OnIAPPurchaseCanceled(const std::string&) const { mConfig.OnPurchaseCanceled(nullptr); }
    void OnIAPPurchaseFailed(const std::string&) const { mConfig.OnPurchaseFailed("Not supported", nullptr); }
    void OnIAPFinalize(const std::string&) const {}
    void OnPayCallback() const {}

private:
    std::vector<Items> _awaitingProducts;
    bool hasEnumrate = false;
};

// Reports every purchase as paid at once.
class DebugProvider final : public ConfiguredProvider {
public:
    using ConfiguredProvider::ConfiguredProvider;

    Services::PayChannel PayChannel() const override { return PayChannel::None; }
    void PurchaseItem(const Item&, const TransactionPtr& transaction, const std::string&) override {
        mConfig.Verify(transaction);
    }
};

} // namespace Qingya::Services::IAP
