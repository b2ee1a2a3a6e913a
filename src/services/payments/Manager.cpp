/*
 * Builds a provider for each channel that the factory serves and passes the purchase steps on to
 * them. The steps follow the channel stored in the transaction, so changing the current provider
 * does not redirect an order already begun. _providerDic is filled in the constructor and left
 * alone afterwards, which keeps the plain pointer in _provider valid.
 */
#include "services/payments/Manager.h"

#include "platform/core/Application.h"

namespace Qingya::Services::IAP {

std::shared_ptr<IProvider> ProviderFactory::Create(const Config& config, PayChannel payWay) {
    return Global<ProviderFactory>().Make(config, payWay);
}

Manager::Manager(const Config& config) {
    for (const auto& channel : EnumEntries<PayChannel>()) {
        // A null from the factory means that the channel is not served. Leaving it out keeps null
        // pointers out of the map, so a found entry needs no second test.
        if (auto provider = ProviderFactory::Create(config, channel.Value)) {
            _providerDic[channel.Value] = std::move(provider);
        }
    }
}

std::optional<PayChannel> Manager::ProviderChannel() const {
    return _provider ? std::optional(_provider->PayChannel()) : std::nullopt;
}

void Manager::ChangeProvider(PayChannel channel) {
    // An unserved channel leaves the former choice in place.
    if (IProvider* provider = ProviderOf(channel)) {
        _provider = provider;
    }
}

void Manager::Enumerate(const Items& items) const {
    for (const auto& channel : EnumEntries<PayChannel>()) {
        // Each unserved channel adds an error to the log on every call.
        if (IProvider* provider = ProviderOf(channel.Value)) {
            provider->Enumerate(items);
        }
    }
}

std::string Manager::BeforeBuy(const ClientTransaction& transaction) const {
    IProvider* provider = ProviderOf(transaction.channel);
    return provider ? provider->BeforeBuy(transaction) : "";
}

void Manager::PurchaseItem(const Item& item, const TransactionPtr& transaction,
                           const std::string& extraInfo) const {
    if (IProvider* provider = ProviderOf(transaction->channel)) {
        provider->PurchaseItem(item, transaction, extraInfo);
    }
}

void Manager::Verify(ClientTransaction& transaction) const {
    if (IProvider* provider = ProviderOf(transaction.channel)) {
        provider->Verify(transaction);
    }
}

void Manager::Complete(const ClientTransaction& transaction) const {
    if (IProvider* provider = ProviderOf(transaction.channel)) {
        provider->Complete(transaction);
    }
}

void Manager::OnPayCallbackFromServer(const ClientTransaction& transaction) const {
    if (IProvider* provider = ProviderOf(transaction.channel)) {
        provider->OnPayCallbackFromServer(transaction.transactionId);
    }
}

std::string Manager::GetPayload(const ClientTransaction& transaction) const {
    // It searches the map itself because ProviderOf would log an error.
    const auto entry = _providerDic.find(transaction.channel);
    return entry == _providerDic.end() ? "" : entry->second->GetPayload(transaction);
}

IProvider* Manager::ProviderOf(PayChannel channel) const {
    const auto entry = _providerDic.find(channel);
    if (entry == _providerDic.end()) {
        Log::Error("{0} 对应的 provider 未找到", NameOf(channel));
        return nullptr;
    }
    return entry->second.get();
}

} // namespace Qingya::Services::IAP
