#pragma once

#include "platform/core/Application.h"
#include "services/analytics/IAnalytics.h"

#include <memory>
#include <vector>

namespace Qingya::Services {

// Passes every event to each back end in turn. An event before Startup goes nowhere, and a back end's failure
// reaches the caller.
class AnalyticsService {
public:
    static AnalyticsService& Instance() { return Global<AnalyticsService>(); }

    // Adds the game's back end, or the one given, and starts them all.
    Task<> Startup();
    Task<> Startup(std::shared_ptr<IAnalytics> backEnd);

    void Track(const std::string& eventName, const EventProperties& properties = {}) {
        Tell(&IAnalytics::Track, eventName, properties);
    }
    void TrackPay(const PayEventData& data) { Tell(&IAnalytics::TrackPay, data); }
    void TrackAdShow(const AdShowEventData& data) { Tell(&IAnalytics::TrackAdShow, data); }
    void TrackRegister() { Tell(&IAnalytics::TrackRegister); }
    void TrackLogin() { Tell(&IAnalytics::TrackLogin); }
    void TrackLogout() { Tell(&IAnalytics::TrackLogout); }
    void TrackTwice() { Tell(&IAnalytics::TrackTwice); }
    void TrackThrice() { Tell(&IAnalytics::TrackThrice); }
    void TrackSevenTimes() { Tell(&IAnalytics::TrackSevenTimes); }

private:
    void Tell(auto event, const auto&... arguments) {
        for (const auto& backEnd : _analytics) {
            ((*backEnd).*event)(arguments...);
        }
    }

    std::vector<std::shared_ptr<IAnalytics>> _analytics;
};

} // namespace Qingya::Services
