#pragma once

#include "platform/assets/Catalog.h"
#include "platform/core/Task.h"
#include "platform/widgets/Widgets.h"
#include "services/loader/LoaderInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya::Services {

// The first screen. It takes the player through the agreement, the checks, the login and the content update,
// one step after the other, and ends by activating the game's scene. No step times out.
class Loader final : public Component {
public:
    static constexpr const char* SceneName = "Loader";

    // Holds what the scene is built of to the catalog before any of it is read: the catalog itself, the
    // templates that are read before the game's start holds the rest to it, and the pages that the scene
    // shows. Content that an update brought was held to its catalog whole when it was opened; of its
    // templates, those of the scene are built here, and an update that has one that cannot be is dropped, so
    // that this start goes on with the game's own. Throws DamagedInstallError, with the name of the first
    // file that is missing or altered.
    static void CheckOwnFiles();
    // Whether a file of the content in force is one that the scene is built of: the kit, or a template beside
    // the scene's own, which the window reads for itself.
    static bool IsBuiltOf(const AssetLocation& location);

    // Creates the scene's objects.
    static void BuildScene();

    // Completes when the scene is gone.
    static Task<> Unload();

    // The login record, read afresh each time. Info throws before the first login.
    static LoaderInfo Info();
    static void SaveLoaderInfo(const std::optional<LoaderInfo>& info);

    // There is one popup, and a new call replaces what it shows. Its cancel button hides it; its confirm
    // button leaves that to the action.
    struct Popup {
        std::string content;
        Action<> okAction;
        Action<> cancelAction;
        std::string okText = "确认";
        std::string cancelText = "取消";
        bool singleBtn = true;
    };
    void PopupConfirm(const Popup& popup);

    // Tells the player why the game cannot start, with the one button 退出游戏. The sequence goes no further.
    void Halt(std::string content);

    // The scrolling page, which stays until the action hides it.
    void PopupPage(std::string content, Action<> okAction = {}, std::string okText = "确认");
    void ShowPrivacy(const std::string& path);

private:
    static constexpr std::string_view AgreementKey = "Velk.Agreement";
    static constexpr std::string_view LoginKey = "Velk.Login";
    static constexpr std::string_view ReportTimeKey = "Velk.ReportTime";

    // The sequence.
    void Start() override;
    Task<> Run();
    Task<> CheckAgreement();
    Task<> CheckNet();
    Task<> CheckVersion();
    Task<> CheckTime();
    Task<> OnBeforeLogin();
    Task<> OnAfterLogin();

    // The account, in LoaderLogin.cpp.
    static std::optional<LoaderInfo> StoredInfo();
    static void AdoptLegacyUserId();
    Task<> CheckLogin();
    Task<> LogIn(AuthSource source, std::string authId);
    void OnClickBtnLoginWechat();
    void OnWechatLogin(const std::optional<std::string>& openId);
    Task<> CheckUserStatus();
    static void ReportEvent();

    // The content, in LoaderContent.cpp.
    Task<> CheckRes();
    Task<bool> Download(std::vector<std::string> keys);
    void OnDownloadProgress(float fraction, const std::string& text);
    Task<> EnterGame();
    void RefreshProgress(float value);

    // Popups. Those that can be awaited complete, hidden again, when the player confirms.
    void OnClickBtnAgeTips();
    void OnClickBtnUser();
    void OnClickBtnPrivacy();
    void HidePopup() { _confirmView->SetActive(false); }
    void Tell(std::string content);
    Task<> Confirm(Popup popup);
    Task<> OfferRetry(std::string content);

    Handle<Button> _btnAgeTips = Bind("BtnAgeTips");
    Handle<Slider> _slider = Bind("Slider");
    Handle<Text> _txtTips = Bind("TxtTips");

    Handle<SceneObject> _privacyView = Bind("PrivacyView");
    Handle<Button> _btnUser = Bind("PrivacyView/BtnUser");
    Handle<Button> _btnPrivacy = Bind("PrivacyView/BtnPrivacy");
    Handle<Button> _btnPrivacyOk = Bind("PrivacyView/BtnOk");
    Handle<Button> _btnPrivacyCancel = Bind("PrivacyView/BtnCancel");

    Handle<SceneObject> _confirmView = Bind("ConfirmView");
    Handle<Button> _btnConfirmOk = Bind("ConfirmView/BtnOk");
    Handle<Button> _btnConfirmCancel = Bind("ConfirmView/BtnCancel");
    Handle<Text> _txtConfirmContent = Bind("ConfirmView/Scroll/TxtContent");

    Handle<SceneObject> _loginView = Bind("LoginView");
    Handle<Button> _btnLoginVisitor = Bind("LoginView/BtnVisitor");
    Handle<Button> _btnLoginWechat = Bind("LoginView/BtnWechat");

    Handle<SceneObject> _pageView = Bind("PageView");
    Handle<Button> _btnPageOk = Bind("PageView/BtnOk");
    Handle<Text> _txtPageContent = Bind("PageView/Scroll/TxtContent");

    bool _loggedIn = false;
};

} // namespace Qingya::Services
