#include "services/local/LocalBackend.h"

#include "platform/core/Files.h"
#include "services/cloud/RedeemSeal.h"
#include "services/cloud/TapTapService.h"
#include "services/platform/PluginBridgeService.h"

#include <algorithm>

namespace Qingya::Services {
namespace {

struct LocalAccount {
    std::int64_t createAtUnixTime = DateTime::UtcNow().UnixSeconds();
    std::vector<std::string> codeUsed;
    QINGYA_FIELDS(createAtUnixTime, codeUsed)

    static std::filesystem::path File() { return App().Settings().DataFolder / "local-cloud.json"; }
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

    // A file that is damaged or cannot be written never keeps the player from playing.
    static LocalAccount Open() {
        try {
            if (exists(File())) {
                return FromJsonText<LocalAccount>(ReadFile(File(), MaxFileBytes));
            }
        } catch (const std::exception& failure) {
            Log::Warning("The local account starts afresh: {}", failure.what());
        }
        LocalAccount account;
        account.Save();
        return account;
    }

    bool Save() const {
        try {
            ReplaceFile(File(), ToJsonText(*this));
            return true;
        } catch (const std::system_error& failure) {
            Log::Warning("The local account cannot be stored: {}", failure.what());
            return false;
        }
    }
};

Json ServerDate() {
    const DateTime now = DateTime::UtcNow();
    const auto milliseconds = static_cast<int>(now.TimeOfDay().TotalMilliseconds()) % 1000;
    return {{"iso", fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", now.Year(), now.Month(),
                                now.Day(), now.Hour(), now.Minute(), now.Second(), milliseconds)}};
}

// Any id is known here, so that an account made on another back end still gets in.
QueryUserResp DescribeUser(const QueryUserReq& request) {
    if (request.userId <= 0) {
        return FailedReply<QueryUserResp>(ErrorCode::NotFound, "Not Found");
    }
    QueryUserResp reply;
    reply.authId = request.authId;
    reply.channel = PluginBridgeService::GetChannel();
    reply.createAtUnixTime = LocalAccount::Open().createAtUnixTime;
    return reply;
}

ApplyRedeemCodeResp Redeem(const ApplyRedeemCodeReq& request) {
    constexpr auto Refusal = FailedReply<ApplyRedeemCodeResp>;
    if (request.sig != RedeemSeal::Sign(request)) {
        return Refusal(ErrorCode::ValidationFailed, "校验失败");
    }
    const std::string typed = ToUpperAscii(Trim(request.code));
    const auto& offers = LocalBackendSetting::Instance().redeemCodes;
    const auto offer =
        std::ranges::find(offers, typed, [](const auto& each) { return ToUpperAscii(each.code); });
    if (offer == offers.end()) {
        return Refusal(ErrorCode::NotFound, "兑换码不存在");
    }
    LocalAccount account = LocalAccount::Open();
    if (std::ranges::find(account.codeUsed, typed) != account.codeUsed.end()) {
        return Refusal(ErrorCode::Fail, "这个兑换码已经用过了");
    }
    account.codeUsed.push_back(typed);
    if (!account.Save()) {
        return Refusal(ErrorCode::ServerException, "兑换记录无法保存，请稍后再试");
    }

    ApplyRedeemCodeResp reply;
    reply.id = offer->pack.id;
    reply.maxTimes = 1;
    reply.name = offer->pack.name;
    reply.rewards = RewardsInfo::ListToString(offer->pack.rewards);
    reply.timestamp = std::to_string(DateTime::UtcNow().UnixSeconds());
    reply.sig = RedeemSeal::Sign(reply);
    return reply;
}

// The reply record's text.
std::string RunFunction(std::string_view name, const std::string& request) {
    const LocalBackendSetting& setting = LocalBackendSetting::Instance();
    const auto text = [](const auto& reply) { return WireText(ToJson(reply)); };
    if (name == "GetVersion") {
        const std::string version = PluginBridgeService::GetVersion();
        return text(GetVersionResp{{}, VersionInfo{.versionName = version, .minVersion = version}});
    }
    if (name == "CreateUser") {
        return text(CreateUserResp{{}, setting.userId, true});
    }
    if (name == "QueryUser") {
        return text(DescribeUser(FromJsonText<QueryUserReq>(request)));
    }
    if (name == "GetAllFunction") {
        return text(GetAllFunctionResp{{}, setting.functions});
    }
    if (name == "GetNotice") {
        return text(GetNoticeResp{{}, setting.notice});
    }
    if (name == "ApplyRedeemCode") {
        return RedeemSeal::Encrypt(
            text(Redeem(FromJsonText<ApplyRedeemCodeReq>(RedeemSeal::Decrypt(request)))));
    }
    return text(FailedReply(ErrorCode::NotFound, "Not Found"));
}

} // namespace

void LocalBackend::Install() {
    App().SetWebTransport(std::make_shared<LocalBackend>(App().Settings().Web));
}

std::shared_ptr<WebTransfer> LocalBackend::Start(const WebRequest& request) {
    if (request.Url.starts_with(Address)) {
        return WebTransfer::Finished(
            Answer(std::string_view(request.Url).substr(Address.size()), request.Body));
    }
    return _network ? _network->Start(request)
                    : WebTransfer::Finished(WebResponse::ConnectionFailure("There is no network"));
}

NetworkReachability LocalBackend::Reachability() {
    if (TapTapService::GetUrl() == Address) {
        return NetworkReachability::ViaLocalAreaNetwork;
    }
    return _network ? _network->Reachability() : NetworkReachability::NotReachable;
}

WebResponse LocalBackend::Answer(std::string_view path, const std::string& body) {
    constexpr std::string_view Functions = "/1.1/functions/";
    try {
        if (path == "/1.1/date") {
            return WebResponse::Reply(200, WireText(ServerDate()));
        }
        if (path.starts_with(Functions)) {
            const auto request = FromJson<std::string>(ParseJson(body).at("jsonString"));
            return WebResponse::Reply(
                200, WireText({{"result", RunFunction(path.substr(Functions.size()), request)}}));
        }
        return WebResponse::Reply(404, {});
    } catch (const std::exception&) {
        return WebResponse::Reply(400, {});
    }
}

} // namespace Qingya::Services
