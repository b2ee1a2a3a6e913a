#pragma once

#include "platform/core/Delegate.h"
#include "services/cloud/PaymentRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// In-app purchases: what the payment manager and the payment channels' providers say to each other.
namespace Qingya::Services::IAP {

enum class ItemType { Consumable, NonConsumable, Subscription };

// A product on sale.
struct Item {
    Item() = default;
    explicit Item(const ProductInfo& info) { InitData(info); }
    void InitData(const ProductInfo& info);

    // The product alone, without what an offer or a provider added to it.
    Item Clone() const;

    int cents = 0;
    float cost = 0;
    std::string icon;
    std::string localizedDesc;
    std::string localizedTitle;
    std::string packageId;
    std::string productId;
    std::string rewards; // in the text form of RewardsInfo
    std::string thirdPartyId;
    ItemType type = ItemType::Consumable;
    bool valid = false; // a channel can sell it
};
using Items = std::vector<std::shared_ptr<Item>>;

// One purchase on this side. The order itself lives on the back end.
struct ClientTransaction {
    // Whether verification may be tried again, and the seconds to wait after this attempt.
    bool CheckRetry() const;
    int RetryInterval() const;
    void ResetCreatTime();

    int createTime = 0; // Unix seconds
    int userId = 0;
    std::string payload; // the provider's proof of payment
    PayChannel channel = PayChannel::None;
    int retryCount = 0;
    std::string transactionId;
    std::optional<TransactionInfo> transactionInfo; // as the back end last described it
};
using TransactionPtr = std::shared_ptr<ClientTransaction>;

// The buyer, and how a provider reports back. A failure or a cancellation may come without a transaction.
struct Config {
    std::string userID;
    std::string openID;
    Action<> OnEnumerate;
    Action<TransactionPtr> OnPurchaseCanceled;
    Action<std::string, TransactionPtr> OnPurchaseFailed;
    Action<Action<>> OnPurchaseNoResult;
    Action<std::string> OnShowMessage;
    std::string PublicKey;
    Action<TransactionPtr> Verify; // the channel says that it was paid
};

// One payment channel. A step that it does not override does nothing.
class IProvider : public Tracked {
public:
    virtual ~IProvider() = default;

    virtual Services::PayChannel PayChannel() const = 0;

    // What the back end needs of the channel to create the order.
    virtual std::string BeforeBuy(const ClientTransaction&) { return {}; }

    // Starts the payment with the back end's order data.
    virtual void PurchaseItem(const Item&, const TransactionPtr&, const std::string& /*extraInfo*/) {}

    // Marks the items that it can sell, then calls Config::OnEnumerate.
    virtual void Enumerate(const Items& items) = 0;

    // Before each attempt at verification: it may fill the payload.
    virtual void Verify(ClientTransaction&) {}
    virtual void Complete(const ClientTransaction&) {}
    virtual void OnPayCallbackFromServer(const std::string& /*transactionId*/) {}
    virtual std::string GetPayload(const ClientTransaction&) { return {}; }
};

} // namespace Qingya::Services::IAP
