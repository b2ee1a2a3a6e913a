/*
 * Turns the analytics calls it receives into lines of text, kept in Events in the order of the
 * calls, for a test to compare. Install creates the back end and hands it to the service, which
 * reaches the private overrides through the interface.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"

namespace Qingya::Testing {

// An analytics back end that writes down what it is told.
class RecordingAnalytics final : public Services::IAnalytics {
public:
    // Adds a new one to the running Application's service.
    static std::shared_ptr<RecordingAnalytics> Install() {
        const auto backEnd = std::make_shared<RecordingAnalytics>();
        Detach(App(), Services::AnalyticsService::Instance().Startup(backEnd));
        return backEnd;
    }

    std::vector<std::string> Events;

private:
    Task<> Startup() override { co_return; }
    // The name is all that is kept; the properties are dropped, so a test cannot check them
    // through Events.
    void Track(const std::string& name, const Services::EventProperties&) override { Events.push_back(name); }
    void TrackPay(const Services::PayEventData& data) override {
        // The four fields follow the word Pay in this order, parted by single spaces, and a test
        // has to spell the line exactly so.
        Events.push_back(
            fmt::format("Pay {} {} {} {}", data.orderId, data.payReason, data.payAmount, data.quantity));
    }
    void TrackAdShow(const Services::AdShowEventData& data) override {
        Events.push_back(fmt::format("AdShow {} {} {}", data.adUnitId, data.name, data.state));
    }
    void TrackLogin() override { Events.emplace_back("Login"); }
    void TrackTwice() override { Events.emplace_back("Twice"); }
    void TrackThrice() override { Events.emplace_back("Thrice"); }
    void TrackSevenTimes() override { Events.emplace_back("SevenTimes"); }
};

} // namespace Qingya::Testing
