/*
 * Takes a purchase from the shop to the delivered reward. Buy creates the order at the back end
 * and hands it to the provider of its channel; the provider's report of payment arrives in
 * OnVerify, and so do the orders found by Recover. From there Settle runs ConfirmPayment and then
 * Deliver, both steered by the status in transactionInfo, which a successful reply replaces.
 * _transactions holds the orders being settled and keeps a second report from starting the work
 * again. Initialize has to come first, since it creates the provider manager.
 */
#include "services/payments/PaymentManager.h"

#include "framework/event/TypeEventSystem.h"
#include "services/analytics/AnalyticsService.h"
#include "services/cloud/CloudService.h"
#include "services/platform/PluginBridgeService.h"

#include <algorithm>

namespace Qingya::Services {
namespace {

using IAP::ClientTransaction;
using IAP::TransactionPtr;

// Takes the order from a reply. A success that does not describe the order counts as a failure.
bool TakeOrder(ClientTransaction& transaction, const auto& reply) {
    // On failure the transaction keeps its former info, so later status tests still see the step
    // it had reached.
    if (!reply.Succeeded() || !reply.transactionInfo) {
        return false;
    }
    transaction.transactionInfo = reply.transactionInfo;
    return true;
}

bool IsAt(const ClientTransaction& transaction, TransactionStatus status) {
    return transaction.transactionInfo && transaction.transactionInfo->status == status;
}

void Announce(const TransactionPtr& transaction) {
    Velk::TypeEventSystem::Global().Send(PurchaseStatusEvent{transaction});
}

} // namespace

void PaymentManager::Initialize(std::string userID, std::string openID) {
    Payouts.clear();
    _transactions.clear();
    if (!_iapManager) {
        _iapManager.emplace(IAP::Config{.userID = std::move(userID),
                                        .openID = std::move(openID),
                                        .OnEnumerate = {this, &PaymentManager::OnEnumerate},
                                        .OnPurchaseCanceled = {this, &PaymentManager::OnPurchaseCanceled},
                                        .OnPurchaseFailed = {this, &PaymentManager::OnPurchaseFailed},
                                        .OnPurchaseNoResult = {this, &PaymentManager::OnPurchaseNoResult},
                                        .Verify = {this, &PaymentManager::OnVerify}});
    }
}

Task<bool> PaymentManager::UpdateProducts() {
    const GetAllProductsResp reply = co_await CloudService::GetAllProducts({});
    if (!reply.Succeeded()) {
        co_return false;
    }
    Payouts.clear();
    for (const ProductInfo& product : reply.infos) {
        Payouts.push_back(std::make_shared<IAP::Item>(product));
    }
    // Payouts must be filled by now, because a provider may call OnEnumerate before this returns,
    // and that drops the unmarked items.
    _iapManager.value().Enumerate(Payouts);
    co_return true;
}

void PaymentManager::PurchaseOffer(int userId, const std::string& productId, std::string packageId,
                                   std::string rewards, int cents, const PurchaseOptions& options) {
    // The price must match too: a product listed at 600 cents is not found for an offer at 500,
    // and nothing is bought.
    const auto listed = std::ranges::find_if(
        Payouts, [&](const auto& item) { return item->productId == productId && item->cents == cents; });
    if (listed != Payouts.end()) {
        // A clone takes the offer's package and rewards, so the shared item in the shop stays as
        // it is.
        IAP::Item offer = (*listed)->Clone();
        offer.packageId = std::move(packageId);
        offer.rewards = std::move(rewards);
        PurchaseOffer(userId, std::move(offer), options);
    }
}

void PaymentManager::PurchaseOffer(int userId, IAP::Item item, const PurchaseOptions&) {
    if (const auto channel = _iapManager ? _iapManager->ProviderChannel() : std::nullopt) {
        Detach(*this, Buy(userId, std::move(item), *channel));
    }
}

Task<> PaymentManager::Buy(int userId, IAP::Item item, PayChannel channel) {
    const auto transaction = std::make_shared<ClientTransaction>(ClientTransaction{.channel = channel});
    const BuyProductResp reply =
        co_await CloudService::BuyProduct({.userId = userId,
                                           .productId = item.productId,
                                           .packageId = item.packageId,
                                           .cents = item.cents,
                                           .channel = channel,
                                           .gameChannel = PluginBridgeService::GetChannel(),
                                           .rewards = item.rewards,
                                           .extraInfo = _iapManager->BeforeBuy(*transaction),
                                           .platform = PluginBridgeService::GetPlatform()});
    if (!TakeOrder(*transaction, reply)) {
        Log::Error("ErrorCode: {0}  ErrorMessage: {1}", NameOf(reply.errorCode), reply.errorMessage);
        co_return;
    }
    // The id and the event come before PurchaseItem, since a provider may report the payment from
    // within that call, and OnVerify tells orders apart by id.
    transaction->transactionId = reply.transactionInfo->id;
    transaction->userId = userId;
    Announce(transaction);
    _iapManager->PurchaseItem(item, transaction, reply.extraInfo);
}

void PaymentManager::RecoverUnfinishTransaction(int userId) {
    Detach(*this, Recover(userId));
}

Task<> PaymentManager::Recover(int userId) {
    const GetAllPayTransactionResp reply = co_await CloudService::GetAllPayTransaction({userId});
    if (!reply.Succeeded()) {
        co_return;
    }
    for (const TransactionInfo& order : reply.transactions) {
        // With the info already filled, Settle goes straight to ConfirmPayment.
        OnVerify(std::make_shared<ClientTransaction>(
            ClientTransaction{.userId = userId, .transactionId = order.id, .transactionInfo = order}));
    }
}

void PaymentManager::Verify(TransactionPtr transaction) {
    Detach(*this, Settle(std::move(transaction)));
}

Task<> PaymentManager::Settle(TransactionPtr transaction) {
    // AppleProvider's transactions arrive without info. If this fetch fails, both later steps find
    // no status to act on, and the order is merely untracked again.
    if (!transaction->transactionInfo) {
        TakeOrder(*transaction, co_await CloudService::GetUserPayTransaction(
                                    {transaction->userId, transaction->transactionId}));
    }
    if (!co_await ConfirmPayment(transaction)) {
        co_return; // It stays tracked, so that further reports of it are ignored.
    }
    co_await Deliver(transaction);
    // Untracking even after an incomplete delivery lets a later report take the order up again.
    std::erase(_transactions, transaction);
}

// False when another transaction has taken care of this payment.
Task<bool> PaymentManager::ConfirmPayment(TransactionPtr transaction) {
    // Only an order still at Create is verified; one that is further on returns true at once.
    // Running out of retries gives true as well, and Deliver then finds no step to take.
    while (IsAt(*transaction, TransactionStatus::Create) && transaction->CheckRetry()) {
        VerifyPayout(*transaction);
        const VerifyTransactionResp reply =
            co_await CloudService::VerifyPay({transaction->transactionId, transaction->payload});
        if (TakeOrder(*transaction, reply)) {
            break;
        }
        if (reply.errorCode == ErrorCode::PaymentAlreadyHandleInOtherTrans) {
            _iapManager.value().Complete(*transaction);
            co_return false;
        }
        // The wait uses the count before it grows: 2 seconds after the first failure, 5 after the
        // second. At count 10 the interval is still in range; the increment to 11 then ends the
        // loop.
        co_await Delay(static_cast<float>(transaction->RetryInterval()));
        ++transaction->retryCount;
    }
    co_return true;
}

// From whichever step the order is at. A step that fails leaves the rest for the next recovery.
Task<> PaymentManager::Deliver(TransactionPtr transaction) {
    // Each successful reply can move the status on, so an order entering at Pay may pass through
    // all three blocks in one run. One entering at SendReward skips this block and sends no
    // GetRewardEvent.
    if (IsAt(*transaction, TransactionStatus::Pay) &&
        TakeOrder(*transaction, co_await CloudService::DoReward({transaction->transactionId}))) {
        SendReward(*transaction, *transaction->transactionInfo);
    }
    if (IsAt(*transaction, TransactionStatus::SendReward)) {
        // This refers into transactionInfo, which TakeOrder overwrites below, so it is used before
        // that call.
        const TransactionInfo& order = *transaction->transactionInfo;
        AnalyticsService::Instance().TrackPay({.payAmount = order.cents,
                                               .orderId = order.id,
                                               .payReason = order.packageId,
                                               .payChannel = order.channel,
                                               .quantity = 1});
        TakeOrder(*transaction, co_await CloudService::CompletePay({transaction->transactionId}));
    }
    if (IsAt(*transaction, TransactionStatus::Complete)) {
        _iapManager.value().Complete(*transaction);
    }
}

bool PaymentManager::SendReward(const ClientTransaction&, const TransactionInfo& info) {
    if (info.status != TransactionStatus::SendReward) {
        return false;
    }
    Velk::TypeEventSystem::Global().Send(GetRewardEvent{info.productId, info.rewards, info.packageId});
    return true;
}

void PaymentManager::OnEnumerate() {
    std::erase_if(Payouts, [](const auto& item) { return !item->valid; });
}

// A kit may report a success when no purchase is pending.
void PaymentManager::OnVerify(const TransactionPtr& transaction) {
    // Compared by id, because Recover and AppleProvider build a new object for an order that may
    // be tracked already.
    if (transaction && std::ranges::count(_transactions, transaction->transactionId,
                                          &ClientTransaction::transactionId) == 0) {
        // Tracked before Verify starts, so that the erase in Settle finds the entry.
        _transactions.push_back(transaction);
        Verify(transaction);
    }
}

void PaymentManager::OnPurchaseFailed(const std::string&, const TransactionPtr& transaction) const {
    Announce(transaction);
}

void PaymentManager::OnPurchaseCanceled(const TransactionPtr& transaction) const {
    Announce(transaction);
}

} // namespace Qingya::Services
