// The loader's steps that concern the player's account.

#include "framework/utils/TimeUtil.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsService.h"
#include "services/cloud/CloudService.h"
#include "services/loader/Loader.h"
#include "services/loader/LoaderSetting.h"
#include "services/payments/SdkBridges.h"
#include "services/platform/PluginBridgeService.h"

namespace Qingya::Services {
namespace {

std::string DescribeFailure(const ResponseBase& reply) {
    return fmt::format("{0}\n{1}", NameOf(reply.errorCode), reply.errorMessage);
}

// Why the back end turns the account away for good, if it does.
const char* RefusalIn(const QueryUserResp& reply) {
    // Success can still be a refusal, when the account is frozen. Null from the default case does
    // not mean success: CheckUserStatus asks Succeeded next, and offers a retry if it says no.
    switch (reply.errorCode) {
    case ErrorCode::Success:
        return reply.freezing ? "账号已冻结" : nullptr;
    case ErrorCode::Fail:
        return "检验失败";
    case ErrorCode::NotFound:
        return "Not Found";
    default:
        return nullptr;
    }
}

} // namespace

LoaderInfo Loader::Info() {
    if (const auto info = StoredInfo()) {
        return *info;
    }
    throw std::logic_error(fmt::format("Could not found {}", LoginKey));
}

// A damaged record counts as none, so that the player can log in again.
std::optional<LoaderInfo> Loader::StoredInfo() {
    const std::string text = Prefs().GetString(LoginKey);
    try {
        // Blank text counts as no record and is not parsed, so it logs no warning.
        return IsBlank(text) ? std::nullopt : FromJsonText<std::optional<LoaderInfo>>(text);
    } catch (const JsonError& failure) {
        Log::Warning("The login record cannot be read: {}", failure.what());
        return std::nullopt;
    }
}

// Empty info leaves the stored record as it was; it does not log the player out.
void Loader::SaveLoaderInfo(const std::optional<LoaderInfo>& info) {
    if (info) {
        Prefs().SetString(LoginKey, ToJsonText(*info));
        Prefs().Save();
    }
}

// Moves a user id from the settings' oldUidKey into the login record. The text "1024" becomes
// userId 1024 and the old key is deleted, so the next start has nothing to move. Text that is no
// number, or a number of 0 or below, changes nothing.
void Loader::AdoptLegacyUserId() {
    const std::string& key = LoaderSetting::Instance().oldUidKey;
    const int userId = ParseInt(Prefs().GetString(key)).value_or(0);
    if (userId > 0) {
        const LoaderInfo stored = StoredInfo().value_or(LoaderInfo{});
        // The Save inside SaveLoaderInfo covers this deletion as well as the new record.
        Prefs().DeleteKey(key);
        // The union id, channel and creation time start again at their defaults, and
        // CheckUserStatus fills them in from its reply.
        SaveLoaderInfo(LoaderInfo{
            .userId = userId, .authId = stored.authId.value_or(""), .authSource = stored.authSource});
    }
}

Task<> Loader::CheckLogin() {
    // Comes first, so that an adopted id counts as a login right below.
    AdoptLegacyUserId();
    _loggedIn = StoredInfo().value_or(LoaderInfo{}).userId > 0;
    _txtTips->SetText("");
    if (!_loggedIn) {
        // Each press starts a request of its own, and LogIn settles which answer counts.
        _btnLoginVisitor->OnClick.Set([this] { Detach(*this, LogIn(AuthSource::Visitor, "")); });
        _btnLoginWechat->SetActive(false);
        _btnLoginWechat->OnClick.Set({this, &Loader::OnClickBtnLoginWechat});
        _loginView->SetActive(true);
    }
    // Passes when a login was stored; otherwise LogIn sets the flag.
    co_await WaitUntil([this] { return _loggedIn; });
}

Task<> Loader::LogIn(AuthSource source, std::string authId) {
    const CreateUserResp reply = co_await CloudService::CreateUser(source, authId);
    if (_loggedIn) {
        co_return; // Another press was answered first.
    }
    if (!reply.Succeeded()) {
        Tell(DescribeFailure(reply));
    } else if (reply.userId <= 0) {
        // A reply that succeeds without a usable id is told as a failure, since CheckLogin would
        // not take a stored id of 0 or below for a login.
        Tell(DescribeFailure(FailedReply(ErrorCode::Fail, "无效的用户 ID")));
    } else {
        SaveLoaderInfo(LoaderInfo{.userId = reply.userId, .authId = authId, .authSource = source});
        _loginView->SetActive(false);
        HidePopup(); // Another press may have failed meanwhile.
        // Set once the record is saved, because CheckLogin's wait ends on it and the steps after
        // that read the record.
        _loggedIn = true;
    }
}

void Loader::OnClickBtnLoginWechat() {
    WeChatSDKManager& bridge = *WeChatSDKManager::Instance();
    if (bridge.IsWeChatInstalled()) {
        // Set before the login is asked for, so that the answer finds its callback.
        bridge.wechatLoginCallback = {this, &Loader::OnWechatLogin};
        bridge.WeChatLogin();
    } else {
        Tell("手机尚未安装微信");
    }
}

void Loader::OnWechatLogin(const std::optional<std::string>& openId) {
    if (!openId || IsBlank(*openId)) {
        Tell("微信登录失败");
    } else {
        Detach(*this, LogIn(AuthSource::WeChat, *openId));
    }
}

Task<> Loader::CheckUserStatus() {
    _txtTips->SetText("数据校验中...");
    const LoaderInfo stored = Info();
    // Built once, so every retry asks about the same account.
    const QueryUserReq request{stored.userId, stored.authId, stored.unionId,
                               PluginBridgeService::GetPlatform()};
    while (true) {
        const QueryUserResp reply = co_await CloudService::QueryUser(request);
        if (const char* refusal = RefusalIn(reply)) {
            Halt(refusal);
            // Halt returns at once, and without this suspension the loop would query again.
            co_await std::suspend_always{}; // The sequence ends here.
        } else if (reply.Succeeded()) {
            // Replaces the whole record with what the reply says, except for the user id, which is
            // kept, and a stored union id, which wins over the reply's unless it is blank.
            SaveLoaderInfo(
                LoaderInfo{.userId = stored.userId,
                           .authId = reply.authId,
                           .unionId = IsBlank(stored.unionId.value_or("")) ? reply.unionId : stored.unionId,
                           .authSource = reply.authSource,
                           .createAtChannel = reply.channel,
                           .createAtUnixTime = reply.createAtUnixTime});
            co_return;
        } else {
            co_await OfferRetry("账号校验没有完成，请检查网络后重试。\n" + DescribeFailure(reply));
        }
    }
}

void Loader::ReportEvent() {
    AnalyticsService& analytics = AnalyticsService::Instance();
    // Comes before the day check, so it is sent on every call, while the reports below depend on
    // the day.
    analytics.TrackLogin();

    const double now = Velk::TimeUtil::CurrentUnixTime();
    if (Velk::TimeUtil::IsLocalSameDay(Prefs().GetFloat(ReportTimeKey), now)) {
        return;
    }
    Prefs().SetFloat(ReportTimeKey, static_cast<float>(now));
    Prefs().Save();
    // A span of 2, 3 or 7 sends its own report. Any other, such as 5, sends nothing more, though
    // the report time above has been stored.
    switch (Velk::TimeUtil::GetCrossDaysSpan(static_cast<double>(Info().createAtUnixTime), now, false)) {
    case 2:
        analytics.TrackTwice();
        break;
    case 3:
        analytics.TrackThrice();
        break;
    case 7:
        analytics.TrackSevenTimes();
        break;
    default:
        break;
    }
}

} // namespace Qingya::Services
