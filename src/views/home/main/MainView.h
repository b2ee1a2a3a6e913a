#pragma once

#include "game/helpers/RedDotUI.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "views/common/GameView.h"
#include "views/home/main/MainVewMap.h"
#include "views/home/main/RewardAnnouncer.h"
#include "views/home/role_panel/MainViewRole.h"

namespace Qingya::View {

struct MainViewParam : Velk::UIViewParam {
    bool IsNew = false; // the life has just been created
};

struct MainViewController final : Velk::UIController {
    Handle<View::MainViewRole> MainViewRole = Bind("RolePanel");
    Handle<View::MainVewMap> MainVewMap = Bind("Map");
    Handle<RewardAnnouncer> Announcer = Bind();
    Handle<Text> Year = Bind("Year/Text");

    Handle<Button> BtnNextYear = Bind("BtnNextYear");
    Handle<Button> BtnShowPartner = Bind("BtnShowPartner");
    Handle<Button> BtnShowRumours = Bind("BtnShowRumours");
    Handle<Button> BtnRule = Bind("BtnRule");
    Handle<Button> BtnSetting = Bind("BtnSetting");
    Handle<Button> BtnMoreGame = Bind("BtnMoreGame");
    Handle<Button> BtnAddEnergy = Bind("BtnAddEnergy");
    Handle<Text> TextAddEnergy = Bind("BtnAddEnergy/Res/Text");
    Handle<RedDotUI> PartnerBadge = Bind("BtnShowPartner");
    Handle<RedDotUI> RuleBadge = Bind("BtnRule");

    // The full-screen effects, and the sheet that takes every tap while the year changes.
    Handle<SkeletonGraphic> BgFx = Bind("Map/BgFx");
    Handle<Image> Curtain = Bind("Curtain");

    // The screen-recording button, which no channel shows at present.
    Handle<Image> LuPinDouYin = Bind("LuPinDouYin");
    Handle<Text> TextLuPin = Bind("LuPinDouYin/Text");
    std::string SpLuPining = Setting("spLuPining", "");
    std::string SpLuPin = Setting("spLuPin", "");
};

// The screen on which a life is played. It stays open beneath all others until the life ends, and opens
// them as the rules announce what happens.
class MainView final : public GameViewOf<MainViewController, MainViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"MainView"};

    // Redraws everything and takes up the stage of the year: its stories, or the demon seal.
    void RefreshData();
    // Redraws every role panel.
    void RefreshMainRole() { _controller->MainViewRole->SetData(); }
    static void PlayBGM();

    // The buttons.
    void NextYear();
    static void OpenPartnerView();
    static void OpenRumoursView();
    static void OpenSettingView();
    static void OnBtnRuleClick();
    static void OnMoreGameBtnClick();
    void OnBtnAddEnergyClick();
    // Pays for the video, and closes the dialog that offered it.
    void GetAdRewardEnergy();

    void SetLuPinBtnStatus(bool isIng);
    void SetChannelButton() {}

private:
    void OnCreate() override;
    void OnShow() override;
    // Equipment changed on the partner sheet changes the attributes.
    void OnFocus() override { RefreshMainRole(); }

    void ListenToYear();
    void ListenToMap();
    void ListenToPopUps();

    // Full-screen effects. A year's page turns over everything; the demon's gloom spares the controls.
    Task<> PlayYearChange();
    Task<> PlayDemonSeal();
    SkeletonGraphic& ShowEffect(const Component& layer);

    std::optional<int> AdEnergyThisYear();
    // What the player has yet to hear of the saves.
    void ShowSaveNotice();

    LatestRequest _demonSeal;
    bool _isWatchAd = false; // this year's video has been watched
    bool _isChangingYear = false;
};

} // namespace Qingya::View
