/*
 * Decides what the cloud's replies mean for the player: which features are on, whether an update
 * is due, and whether a redeem reply is accepted. The switch checks go through BlacklistOf, which
 * keeps the list of switches in one shared SwitchCache until a caller forces a new request. A
 * switch that cannot be looked up counts as off, so without the list features stay locked and ads
 * are not skipped. Version checks compare the numbers made by ParseVersion.
 */
#include "services/cloud/CloudService.h"

#include "services/cloud/RedeemSeal.h"
#include "services/cloud/TapTapService.h"
#include "services/platform/Kits.h"
#include "services/platform/PluginBridgeService.h"

#include <algorithm>

namespace Qingya::Services::CloudService {
namespace {

struct SwitchCache {
    GetAllFunctionResp AllFuncs;
};

// Nothing when the switch is not listed or the list cannot be had.
Task<std::optional<std::vector<BlacklistInfo>>> BlacklistOf(GameFunction func, bool debug, bool forceUpdate) {
    GetAllFunctionResp& allFuncs = Global<SwitchCache>().AllFuncs;
    if (forceUpdate || !allFuncs.infos) {
        // The reply replaces the stored one even when it failed; if it holds no list, the next
        // check asks again.
        allFuncs = co_await GetAllFunction();
        if (!allFuncs.Succeeded() || !allFuncs.infos) {
            co_return std::nullopt;
        }
    }
    // The first entry for the switch wins; later ones for the same switch are ignored.
    const auto info = std::ranges::find(*allFuncs.infos, func, &FunctionInfo::gameFunc);
    if (info == allFuncs.infos->end()) {
        co_return std::nullopt;
    }
    co_return debug ? info->debugBlacklist : info->blacklist;
}

bool Lists(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

} // namespace

Task<bool> CanUnlockFunction(GameFunction func, bool debug, bool forceUpdate) {
    const GameChannel channel = PluginBridgeService::GetChannel();
    const std::string version = PluginBridgeService::GetVersion();
    const auto blacklist = co_await BlacklistOf(func, debug, forceUpdate);
    // An entry blocks when both its channel and its version fit. With
    // "Channel_1000,1.0.0|None,2.0.0", version 1.0.0 is blocked on Channel_1000 alone and 2.0.0 on
    // every channel. An empty blacklist unlocks the switch, a missing one does not.
    co_return blacklist&& std::ranges::none_of(*blacklist, [&](const BlacklistInfo& entry) {
        return (entry.channel == GameChannel::None || entry.channel == channel) &&
               (entry.versionList.empty() || Lists(entry.versionList, version));
    });
}

// The switch Ads keeps user ids where the others keep versions.
Task<bool> CanSkipAd(std::string userId, bool debug, bool forceUpdate) {
    const auto blacklist = co_await BlacklistOf(GameFunction::Ads, debug, forceUpdate);
    // The entry's channel plays no part here.
    co_return blacklist&& std::ranges::any_of(
        *blacklist, [&](const BlacklistInfo& entry) { return Lists(entry.versionList, userId); });
}

Task<bool> CanPay() {
    // The general switch has to be on before the platform's own is asked; platforms other than iOS
    // and Android cannot pay.
    if (!co_await CanUnlockFunction(GameFunction::Pay)) {
        co_return false;
    }
    switch (PluginBridgeService::GetPlatform()) {
    case GamePlatform::iOS:
        co_return co_await CanUnlockFunction(GameFunction::IOSPay);
    case GamePlatform::Android:
        co_return co_await CanUnlockFunction(GameFunction::AndroidPay);
    default:
        co_return false;
    }
}

int ParseVersion(std::string_view version) {
    if (IsBlank(version)) {
        return 0;
    }
    const std::vector<std::string> parts = Split(version, ".");
    if (parts.size() != 3) {
        Log::Error("版本号必须是三段，比如: 1.0.1");
        return 0;
    }
    std::uint32_t number = 0; // Unsigned, so that a number beyond 32 bits wraps.
    for (const std::string& part : parts) {
        const std::optional<int> value = ParseInt(part);
        if (!value) {
            return 0;
        }
        // Each later part gets four decimal digits: 1.2.3 runs through 1 and 10002 to 100020003.
        // Versions keep their order while the second and third parts stay below 10000 and the
        // result fits an int, that is up to 21.4748.3647.
        number = number * 10'000 + static_cast<std::uint32_t>(*value);
    }
    return static_cast<int>(number);
}

Task<VersionCheck> CheckVersionUpdate() {
    const std::string version = PluginBridgeService::GetVersion();
    const GetVersionResp reply = co_await GetVersion();
    if (!reply.Succeeded() || !reply.info) {
        co_return {};
    }
    // Text that cannot be parsed gives 0, so a blank versionName or minVersion asks for no update,
    // while an unreadable version of this build falls below each one that parses above 0.
    const int current = ParseVersion(version);
    co_return {.hasNew = current < ParseVersion(reply.info->versionName),
               .force = current < ParseVersion(reply.info->minVersion) ||
                        Lists(reply.info->forceUpdateList, version),
               .info = reply.info};
}

Task<CreateUserResp> CreateUser(AuthSource authSource, std::string authId) {
    if (authSource == AuthSource::Visitor && IsBlank(authId)) {
        // A visitor without an id gets the device's; if the phone reports NoDeviceId, the blank
        // authId is sent as it is.
        if (std::string device = Global<Kits>().Phone->DeviceId(); device != IPhoneBridge::NoDeviceId) {
            authId = std::move(device);
        }
    }
    return TapTapService::CallFunc<CreateUserResp>(
        "CreateUser", CreateUserReq{.authSource = authSource,
                                    .authId = std::move(authId),
                                    .channel = PluginBridgeService::GetChannel(),
                                    .platform = PluginBridgeService::GetPlatform()});
}

Task<ApplyRedeemCodeResp> ApplyRedeemCode(int userId, std::string code, GameChannel channel) {
    try {
        ApplyRedeemCodeReq request{userId, std::move(code), channel,
                                   std::to_string(DateTime::UtcNow().UnixSeconds())};
        // Signing comes before encryption, so the signature travels inside the encrypted text.
        request.sig = RedeemSeal::Sign(request);
        const std::string sealed = co_await TapTapService::CallFunc(
            "ApplyRedeemCode", RedeemSeal::Encrypt(WireText(ToJson(request))));
        auto reply = FromJsonText<ApplyRedeemCodeResp>(RedeemSeal::Decrypt(sealed));
        // The signature is compared for successful replies; another reply keeps its own code and
        // message.
        if (reply.Succeeded() && reply.sig != RedeemSeal::Sign(reply)) {
            co_return FailedReply<ApplyRedeemCodeResp>(ErrorCode::Fail, "校验失败");
        }
        co_return reply;
    } catch (const std::exception& failure) {
        // The settings screen shows the message: the player reads it in the game's words, the log in full.
        Log::Warning("The redeem reply cannot be read: {}", failure.what());
        co_return FailedReply<ApplyRedeemCodeResp>(ErrorCode::ClientException,
                                                   "兑换没有完成，请检查网络后重试。");
    }
}

std::optional<std::vector<RewardsInfo>> ParseRedeemRewards(const ApplyRedeemCodeResp& resp) {
    // A failed reply and a blank rewards text both give nothing, so the caller has to check the
    // reply to tell them apart.
    return resp.Succeeded() ? RewardsInfo::StringToList(resp.rewards) : std::nullopt;
}

void OnWeChatLogin(const Action<bool, const GetWeChatSessionResp*>& callback) {
    callback(true, nullptr);
}

void OnByteLogin(const Action<bool, const GetByteSessionResp*>& callback) {
    callback(true, nullptr);
}

} // namespace Qingya::Services::CloudService
