#pragma once

#include "services/analytics/IAnalytics.h"

namespace Qingya::Services {

// The game's back end: it hands named events and payments to the analytics kit.
class UmengAnalytics final : public IAnalytics {
public:
    Task<> Startup() override;
    void Track(const std::string& eventName, const EventProperties& properties) override;
    void TrackPay(const PayEventData& data) override;
};

} // namespace Qingya::Services
