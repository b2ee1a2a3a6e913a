#pragma once

#include "platform/web/WebTransport.h"
#include "services/analytics/IAnalytics.h"

#include <memory>

namespace Qingya::Services {

// A back end that posts signed web forms. A report returns at once; a failed one is logged and not repeated.
// The game does not use it.
class TolvanAnalytics final : public IAnalytics, public Tracked {
public:
    // Begins reporting the time online, and asks the cloud where the player came from.
    Task<> Startup() override;

    void Track(const std::string& eventName, const EventProperties& properties) override;
    void TrackPay(const PayEventData& data) override;
    void TrackAdShow(const AdShowEventData& data) override;
    void TrackLogin() override;
    void ReportOnlineTime(int len);

private:
    enum class Source { Direct = 1, ByteChannel, WxChannel };

    void Report(std::string eventPath, const WebFields& ownFields);
    std::shared_ptr<WebFields> GetCommonData() const;
    static Task<> Request(std::string eventPath, std::shared_ptr<WebFields> paramDict);
    static std::string CreateSign(WebFields fields);
    Task<> KeepReportingOnlineTime();

    Source _source = Source::Direct;
};

} // namespace Qingya::Services
