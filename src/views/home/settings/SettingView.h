#pragma once

#include "views/common/GameView.h"
#include "views/home/settings/SettingItemController.h"

#include <string>

namespace Qingya::View {

// The opener may add one button of its own. The settings stay open under whatever that opens.
struct SettingViewParam : Velk::UIViewParam {
    bool IsUseButtonDown = false;
    std::string ButtonDownText;
    Action<> OnButtonDownAction;
};

struct SettingViewController final : Velk::UIController {
    Handle<Button> ButtonClose = Bind("Frame/BtnClose");
    Handle<Text> TextRoleId = Bind("Frame/RoleId");
    Handle<SettingItemController> Music = Bind("Frame/Music");
    Handle<SettingItemController> MusicEffect = Bind("Frame/MusicEffect");
    Handle<SceneObject> ReedemCodeRoot = Bind("Frame/Redeem");
    Handle<InputField> InputRedeemCode = Bind("Frame/Redeem/Input");
    Handle<Button> ButtonRedeemCodeUse = Bind("Frame/Redeem/BtnUse");
    Handle<Button> ButtonDown = Bind("Frame/BtnDown");
    Handle<Text> TextButtonDown = Bind("Frame/BtnDown/Text");
    Handle<Text> TextVersionInfo = Bind("Frame/Version");
};

// Music and sound, gift codes, the player's id and the version.
class SettingView final : public Velk::UIViewOf<SettingViewController, SettingViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"SettingView"};

    void UseRedeemCode();
    static void OnMusicChange(bool on);
    void OnMusicEffectChange(bool on);

private:
    void OnCreate() override;
    void OnShow() override;

    TaskHandle _muting;
};

} // namespace Qingya::View
