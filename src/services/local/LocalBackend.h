#pragma once

#include "platform/web/WebTransport.h"
#include "services/BuildSetting.h"
#include "services/cloud/CloudRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace Qingya::Services {

// What the local back end has to say.
struct LocalBackendSetting : BuildSetting<LocalBackendSetting> {
    struct RedeemCode {
        std::string code;
        GiftPackInfo pack;
        QINGYA_FIELDS(code, pack)
    };

    // Every save is stamped with it: changing it orphans them.
    int userId = 0;
    NoticeInfo notice;
    std::vector<FunctionInfo> functions;
    std::vector<RedeemCode> redeemCodes;
    QINGYA_FIELDS(userId, notice, functions, redeemCodes)
};

// The cloud back end, on the device: a web transport that answers the wire format of TapTapService itself
// while the cloud settings name its address, and hands every other request on to the network.
//
// It knows the date, the version, the one user, the switches, the notice and the redeem codes. What it has to
// remember is in "local-cloud.json" of the data folder.
class LocalBackend final : public WebTransport {
public:
    static constexpr std::string_view Address = "local://cloud";

    // Puts one in front of the running Application's transport.
    static void Install();

    // The network may be null.
    explicit LocalBackend(std::shared_ptr<WebTransport> network) : _network(std::move(network)) {}

    std::shared_ptr<WebTransfer> Start(const WebRequest& request) override;
    NetworkReachability Reachability() override;
    bool OpenInBrowser(const std::string& url) override { return _network && _network->OpenInBrowser(url); }

    // The reply to a request for a path such as "/1.1/date".
    static WebResponse Answer(std::string_view path, const std::string& body);

private:
    std::shared_ptr<WebTransport> _network;
};

} // namespace Qingya::Services
