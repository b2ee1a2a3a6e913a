/*
 * Fills items from the back end's product data and times the retries of verification, with
 * retryCount as the index into RetrySeconds.
 */
#include "services/payments/IProvider.h"

#include "framework/utils/TimeUtil.h"
#include "platform/core/Numbers.h"

#include <array>

namespace Qingya::Services::IAP {
namespace {

constexpr std::array RetrySeconds{2, 5, 8, 16, 32, 48, 64, 80, 96, 112, 100'000};

} // namespace

void Item::InitData(const ProductInfo& info) {
    cents = info.cents;
    // The cast comes before the division, so 199 cents give 1.99 and not 1.
    cost = static_cast<float>(info.cents) / 100;
    productId = info.id;
    thirdPartyId = info.thirdPartyId;
    localizedTitle = info.name;
    localizedDesc = info.desc;
}

Item Item::Clone() const {
    Item copy({productId, thirdPartyId, localizedTitle, localizedDesc, cents});
    copy.cost = cost;
    return copy;
}

bool ClientTransaction::CheckRetry() const {
    // The range test comes first, since RetryInterval throws once retryCount reaches 11.
    return retryCount < std::ssize(RetrySeconds) &&
           Velk::TimeUtil::CurrentUnixTime() - createTime > RetryInterval();
}

int ClientTransaction::RetryInterval() const {
    return RetrySeconds.at(static_cast<std::size_t>(retryCount));
}

void ClientTransaction::ResetCreatTime() {
    createTime = ToInt(Velk::TimeUtil::CurrentUnixTime());
    retryCount = 0;
}

} // namespace Qingya::Services::IAP
