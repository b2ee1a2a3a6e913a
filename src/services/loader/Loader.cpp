/*
 * Runs the first screen, from vetting the files that it is built of to opening the game's scene.
 * CheckOwnFiles has to come before BuildScene, which loads the template that it vets. BuildScene
 * adds the Loader component, whose Start wires the buttons and detaches Run, and Run awaits the
 * steps in order. A step that needs an answer waits on a StepGate, which a button or a service's
 * callback opens.
 */
#include "services/loader/Loader.h"

#include "framework/utils/TimeUtil.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentFolder.h"
#include "platform/assets/ContentUpdate.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Template.h"
#include "platform/storage/Preferences.h"
#include "platform/web/Web.h"
#include "services/analytics/AnalyticsService.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/TapTapService.h"
#include "services/loader/DamagedInstall.h"
#include "services/loader/LoaderDebug.h"
#include "services/loader/LoaderSetting.h"
#include "services/platform/AntiAddictionService.h"
#include "services/platform/PluginBridgeService.h"

#include <filesystem>
#include <set>

namespace Qingya::Services {
namespace {

// A step's own pass flag. Passing it wakes the step among the frame's tasks, not inside a click or a
// callback.
class StepGate {
public:
    // The flag is shared and captured by value, so a button may still call the action after the
    // step and its gate are gone.
    Action<> Opener() const {
        return [open = _open] { *open = true; };
    }
    // The flag is never reset, so an opening that comes before the wait still counts.
    auto Wait() const {
        return WaitUntil([open = _open] { return *open; });
    }

private:
    std::shared_ptr<bool> _open = std::make_shared<bool>(false);
};

bool IsNetworkReachable() {
    return Web::Reachability() != NetworkReachability::NotReachable;
}

std::string UnlessBlank(const std::string& text, const char* fallback) {
    return IsBlank(text) ? fallback : text;
}

void SetCaption(const Handle<Button>& button, std::string caption) {
    button->Object().Get<Text>("Text")->SetText(std::move(caption));
}

// Goes back to the top because the label is reused, and the text before may have been left
// scrolled down.
void ShowFromTop(const Handle<Text>& label, std::string content) {
    label->SetText(std::move(content));
    label->Object().GetComponentInParent<ScrollView>()->SetOffset({});
}

} // namespace

void Loader::CheckOwnFiles() {
    ContentFolder& shipped = Assets().BuiltIn();
    const AssetLocation* screen = shipped.Index().Find(SceneName);
    // The content has logged why its catalog cannot be read. An entry of another kind would be read as
    // that kind, and the window would stay dark.
    if (!screen || screen->Type != AssetType::Template) {
        // An empty version stands for a catalog that was not read, which needs no second log line.
        if (!shipped.Version().empty()) {
            Log::Error("The game's {} names no template '{}'.", Catalog::FileName, SceneName);
        }
        throw DamagedInstallError(Catalog::FileName);
    }
    // Compares addresses: two different folders mean that an update is in force.
    if (&Assets().Current() != &shipped) {
        // Its files have their hashes, but a template of the scene that does not compile would leave the
        // window dark for good, at every start, and no mended update could ever arrive.
        if (!FindUnbuildableTemplate(&Loader::IsBuiltOf)) {
            return;
        }
        Log::Warning("The content update in force is dropped, so that this start runs on the game's own.");
        ContentUpdate::DropInstalled();
        Assets().UseBuiltIn();
    }
    const LoaderSetting& setting = LoaderSetting::Instance();
    const std::set<std::string, std::less<>> pages{setting.ageTipsPath, setting.userAgreementPath,
                                                   setting.privacyAgreementPath};
    // IsBuiltOf asks the content in force, which by now is the built-in one on either path.
    const AssetLocation* damaged = FindDamagedBuiltInFile(
        [&](const AssetLocation& location) { return IsBuiltOf(location) || pages.contains(location.Key); });
    if (damaged) {
        throw DamagedInstallError(damaged->File);
    }
}

// Only direct parent folders are compared. With the scene at ui/loader/Loader.qml,
// ui/loader/Popup.qml counts and ui/loader/parts/Row.qml does not. If the index has no such scene,
// the kit alone counts.
bool Loader::IsBuiltOf(const AssetLocation& location) {
    const AssetLocation* screen = Assets().Current().Index().Find(SceneName);
    return location.HasLabel("kit") || (screen && std::filesystem::path(location.File).parent_path() ==
                                                      std::filesystem::path(screen->File).parent_path());
}

// The Loader component is added to the template's root here, and that sets the sequence going. If
// the template does not load or cannot be instantiated, no Loader is added.
void Loader::BuildScene() {
    const auto screen = Assets().LoadNow<Template>(SceneName);
    if (const Handle<SceneObject> root = screen ? screen->Instantiate() : nullptr) {
        root->AddComponent<Loader>();
    }
}

Task<> Loader::Unload() {
    if (Global<Scenes>().Unload(SceneName)) {
        co_await NextFrame();
    }
}

void Loader::Start() {
    TapTapService::EnableProductionEnv(true);
    if (!TapTapServiceSetting::Instance().EnableProduction) {
        Object().GetOrAddComponent<LoaderDebug>();
    }
    App().TargetFrameRate = 60;
    Screen::KeepAwake(true);
    // Wired before the sequence starts, since the player may open these texts while CheckAgreement
    // still waits.
    _btnAgeTips->OnClick.Set({this, &Loader::OnClickBtnAgeTips});
    _btnUser->OnClick.Set({this, &Loader::OnClickBtnUser});
    _btnPrivacy->OnClick.Set({this, &Loader::OnClickBtnPrivacy});
    Detach(*this, Run());
}

Task<> Loader::Run() {
    if (!LoaderSetting::IsRead()) {
        // Unreadable settings stop the sequence before its first step, and the popup offers
        // nothing but to quit.
        Halt(DamagedSettingMessage);
        co_return;
    }
    // The order counts: CheckLogin waits until there is a login, and OnAfterLogin reads its record
    // through Info, which throws without one.
    co_await CheckAgreement();
    co_await CheckNet();
    co_await CheckVersion();
    co_await CheckTime();
    co_await OnBeforeLogin();
    co_await CheckLogin();
    co_await OnAfterLogin();
}

Task<> Loader::CheckAgreement() {
    if (Prefs().GetInt(AgreementKey) == 1) {
        co_return;
    }
    const StepGate agreed;
    _btnPrivacyOk->OnClick.Set([this, pass = agreed.Opener()] {
        // Stored and saved before the gate opens, so that a game closed during a later step does
        // not ask again.
        Prefs().SetInt(AgreementKey, 1);
        Prefs().Save();
        _privacyView->SetActive(false);
        pass();
    });
    // Declining does not open the gate; the OK button is the one way on.
    _btnPrivacyCancel->OnClick.Set(&PluginBridgeService::ExitGame);
    _privacyView->SetActive(true);
    co_await agreed.Wait();
}

Task<> Loader::CheckNet() {
    _txtTips->SetText("正在检查网络环境");
    if (IsNetworkReachable()) {
        co_return;
    }
    // The button needs no action: the wait asks again in every frame.
    PopupConfirm({.content = "网络连接失败，请检查网络环境是否正常！", .okText = "重试"});
    co_await WaitUntil(&IsNetworkReachable);
    HidePopup();
}

Task<> Loader::CheckVersion() {
    _txtTips->SetText("正在检查版本信息");
    const CloudService::VersionCheck check = co_await CloudService::CheckVersionUpdate();
    if (!check.hasNew) {
        co_return;
    }
    // Only the cancel button opens this gate. When check.force is true that button is hidden, so
    // the step does not end: the confirm button opens the address, if there is one, and the popup
    // stays up.
    const StepGate skipped;
    PopupConfirm({.content = UnlessBlank(check.info->content, "发现新版本，赶快下载吧！"),
                  .okAction =
                      [url = check.info->url] {
                          if (!IsBlank(url)) {
                              Web::OpenUrl(url);
                          }
                      },
                  .cancelAction = skipped.Opener(),
                  .okText = UnlessBlank(check.info->btnOkText, "更新"),
                  .cancelText = UnlessBlank(check.info->btnCancelText, "跳过"),
                  .singleBtn = check.force});
    co_await skipped.Wait();
}

// Hands over the server's time before ReportEvent, later in the sequence, asks TimeUtil for the
// current time and compares days.
Task<> Loader::CheckTime() {
    _txtTips->SetText("正在校对时间");
    Velk::TimeUtil::SetServerTime(Velk::TimeUtil::ToUnixTime(co_await TapTapService::GetServerUtcDateTime()));
}

Task<> Loader::OnBeforeLogin() {
    co_return;
}

Task<> Loader::OnAfterLogin() {
    // Comes back only for an account that the back end accepts; a refused one leaves the sequence
    // suspended in there.
    co_await CheckUserStatus();

    _txtTips->SetText("正在初始化SDK");
    const std::string userId = std::to_string(Info().userId);
    PluginBridgeService::InitBugly(userId);
    co_await AnalyticsService::Instance().Startup();
    const StepGate admitted;
    // Nothing but this callback opens the gate, so the player stays at this step until the service
    // calls it.
    AntiAddictionService::Instance()->Startup(userId, admitted.Opener());
    co_await admitted.Wait();
    Log::Guarded(&ReportEvent); // A creation time that is no date must not keep the player out.

    co_await CheckRes();
    co_await EnterGame();
}

void Loader::PopupConfirm(const Popup& popup) {
    ShowFromTop(_txtConfirmContent, popup.content);
    SetCaption(_btnConfirmOk, popup.okText);
    _btnConfirmOk->OnClick.Set(popup.okAction);
    _btnConfirmCancel->SetActive(!popup.singleBtn);
    SetCaption(_btnConfirmCancel, popup.cancelText);
    // Hides first and acts second, so that a popup opened by the action stays visible. The action
    // is copied because the popup passed in is often a temporary.
    _btnConfirmCancel->OnClick.Set([this, cancel = popup.cancelAction] {
        HidePopup();
        cancel();
    });
    _confirmView->SetActive(true);
}

// Shows the popup and returns at once. The caller has to stop the sequence itself, as Run does by
// returning and CheckUserStatus by suspending.
void Loader::Halt(std::string content) {
    PopupConfirm(
        {.content = std::move(content), .okAction = &PluginBridgeService::ExitGame, .okText = "退出游戏"});
}

// Does not wait for the player, unlike Confirm.
void Loader::Tell(std::string content) {
    PopupConfirm({.content = std::move(content), .okAction = {this, &Loader::HidePopup}});
}

Task<> Loader::Confirm(Popup popup) {
    const StepGate confirmed;
    // Replaces any okAction that the caller set, in a popup taken by value for that purpose.
    popup.okAction = confirmed.Opener();
    PopupConfirm(popup);
    // A cancel does not open the gate, so a popup with two buttons needs a cancelAction that
    // settles the matter, as the exit in OfferRetry does.
    co_await confirmed.Wait();
    HidePopup();
}

// Completes only when the player chooses to retry, so callers can loop on it without a result to
// test.
Task<> Loader::OfferRetry(std::string content) {
    return Confirm({.content = std::move(content),
                    .cancelAction = &PluginBridgeService::ExitGame,
                    .okText = "重试",
                    .cancelText = "退出游戏",
                    .singleBtn = false});
}

void Loader::PopupPage(std::string content, Action<> okAction, std::string okText) {
    ShowFromTop(_txtPageContent, std::move(content));
    SetCaption(_btnPageOk, std::move(okText));
    _btnPageOk->OnClick.Set(std::move(okAction));
    _pageView->SetActive(true);
}

// Takes the page from the built-in content even when an update is in force. A page that is not
// found is logged, and the player sees no change.
void Loader::ShowPrivacy(const std::string& path) {
    if (const auto page = Assets().LoadBuiltIn<TextAsset>(path)) {
        PopupPage(page->Text(), [this] { _pageView->SetActive(false); });
    } else {
        Log::Error("Could not found: {}", path);
    }
}

void Loader::OnClickBtnAgeTips() {
    ShowPrivacy(LoaderSetting::Instance().ageTipsPath);
}

void Loader::OnClickBtnUser() {
    ShowPrivacy(LoaderSetting::Instance().userAgreementPath);
}

void Loader::OnClickBtnPrivacy() {
    ShowPrivacy(LoaderSetting::Instance().privacyAgreementPath);
}

} // namespace Qingya::Services
