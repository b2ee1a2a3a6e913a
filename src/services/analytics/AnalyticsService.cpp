/*
 * Adds a back end and starts the whole list in order, each awaited before the next.
 */
#include "services/analytics/AnalyticsService.h"

#include "services/analytics/UmengAnalytics.h"

namespace Qingya::Services {

Task<> AnalyticsService::Startup() {
    return Startup(std::make_shared<UmengAnalytics>());
}

Task<> AnalyticsService::Startup(std::shared_ptr<IAnalytics> backEnd) {
    _analytics.push_back(std::move(backEnd));
    // Goes through a copy, since another Startup may add to the list during a wait.
    for (const auto& each : std::vector(_analytics)) {
        co_await each->Startup();
    }
}

} // namespace Qingya::Services
