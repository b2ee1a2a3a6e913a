#pragma once

#include "services/payments/IProvider.h"

#include <map>

namespace Qingya::Services::IAP {

// Which provider serves a channel. Reach it with Global<ProviderFactory>(); the game gives it no way to make
// any.
struct ProviderFactory {
    static std::shared_ptr<IProvider> Create(const Config& config, PayChannel payWay);

    Delegate<std::shared_ptr<IProvider>(const Config&, PayChannel)> Make;
};

// Hands each step of a purchase to the provider of its channel. A channel without one is logged and the step
// is left out.
class Manager {
public:
    explicit Manager(const Config& config);

    // The channel of new purchases; none until one has been chosen.
    std::optional<PayChannel> ProviderChannel() const;
    void ChangeProvider(PayChannel channel);

    // Asks every channel in turn.
    void Enumerate(const Items& items) const;

    std::string BeforeBuy(const ClientTransaction& transaction) const;
    void PurchaseItem(const Item& item, const TransactionPtr& transaction,
                      const std::string& extraInfo) const;
    void Verify(ClientTransaction& transaction) const;
    void Complete(const ClientTransaction& transaction) const;
    void OnPayCallbackFromServer(const ClientTransaction& transaction) const;

    // Empty, without a word in the log, when the channel has no provider.
    std::string GetPayload(const ClientTransaction& transaction) const;

private:
    IProvider* ProviderOf(PayChannel channel) const;

    std::map<PayChannel, std::shared_ptr<IProvider>> _providerDic;
    IProvider* _provider = nullptr;
};

} // namespace Qingya::Services::IAP
