#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"
#include "services/payments/Manager.h"

namespace Qingya::Services {

// On the global bus: an order was created, or its payment failed or was cancelled.
struct PurchaseStatusEvent {
    IAP::TransactionPtr clientTransaction;
};

// On the global bus, once an order: what the buyer is to receive.
struct GetRewardEvent {
    std::string ProductId;
    std::vector<RewardsInfo> RewardsInfos;
    std::string PackageId;
};

// Sells the back end's products through the current payment channel, and takes each paid order through the
// back end's steps: verify, reward, complete. It stores nothing on the device. The game does not use it.
class PaymentManager final : public Velk::SceneSingleton<PaymentManager> {
public:
    using PurchaseOptions = OrderedMap<std::string, std::string>; // no channel reads any

    // Empties the shop and forgets the tracked orders. Only the first call's ids count.
    void Initialize(std::string userID, std::string openID);
    void ChangeProvider(PayChannel channel) { _iapManager.value().ChangeProvider(channel); }

    // The shop. A failed update leaves it as it was.
    Task<bool> UpdateProducts();
    IAP::Items Payouts;

    // Buying. Nothing happens without a current provider, or for a product that is not on sale at that price.
    void PurchaseOffer(int userId, const std::string& productId, std::string packageId, std::string rewards,
                       int cents, const PurchaseOptions& options = {});
    void PurchaseOffer(int userId, IAP::Item item, const PurchaseOptions& options = {});

    // Takes up the orders that an earlier run left open.
    void RecoverUnfinishTransaction(int userId);

    // The steps of a paid order. Verify runs on by itself.
    void Verify(IAP::TransactionPtr transaction);
    void VerifyPayout(IAP::ClientTransaction& transaction) const { _iapManager.value().Verify(transaction); }
    static bool SendReward(const IAP::ClientTransaction& transaction, const TransactionInfo& info);

    // From the providers.
    void OnEnumerate();
    void OnVerify(const IAP::TransactionPtr& transaction);
    void OnPurchaseFailed(const std::string& error, const IAP::TransactionPtr& transaction) const;
    void OnPurchaseCanceled(const IAP::TransactionPtr& transaction) const;
    void OnPurchaseNoResult(const Action<>&) const {}

private:
    Task<> Buy(int userId, IAP::Item item, PayChannel channel);
    Task<> Recover(int userId);
    Task<> Settle(IAP::TransactionPtr transaction);
    Task<bool> ConfirmPayment(IAP::TransactionPtr transaction);
    Task<> Deliver(IAP::TransactionPtr transaction);

    // Those being settled, so that an order that is reported twice is settled once.
    std::vector<IAP::TransactionPtr> _transactions;
    std::optional<IAP::Manager> _iapManager;
};

} // namespace Qingya::Services
