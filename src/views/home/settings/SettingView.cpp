/*
 * Connects the settings screen to the audio manager, the cloud service and the opener's optional
 * button. OnCreate wires what stays fixed, while OnShow fills in what depends on the user, the
 * build and the parameters. A flip of a switch is applied and saved at once, except that switching
 * the sound off waits for its own click to be heard. Redeeming a code runs as a separate task that
 * grants the items and then shows them.
 */
#include "views/home/settings/SettingView.h"

#include "framework/manager/audio/AudioManager.h"
#include "game/helpers/StaticHelper.h"
#include "game/items/ItemHelper.h"
#include "platform/core/Numbers.h"
#include "services/cloud/CloudService.h"
#include "services/platform/PluginBridgeService.h"
#include "views/common/ComWindowView.h"
#include "views/partner/popups/RewardItemView.h"

namespace Qingya::View {

using namespace Services;
using Velk::AudioManager;

namespace {

constexpr float LastClickSeconds = 0.3F;

void SwitchSound(bool on) {
    AudioManager::Instance()->ToggleSFXMute(on);
    AudioManager::Instance()->SaveSFXPreferences();
}

// The code is taken by value because this task outlives the click that starts it, and the text of
// the input field may change while the server is answering.
Task<> Redeem(int userId, std::string code) {
    co_await StaticHelper::checkNetCan();
    const auto reply =
        co_await CloudService::ApplyRedeemCode(userId, code, PluginBridgeService::GetChannel());
    // A refusal shows the server's own message and grants nothing.
    if (!reply.Succeeded()) {
        UI().OpenView<ComWindowView>({.TitleText = "提示",
                                      .ContentText = reply.errorMessage,
                                      .ConfirmText = "确定",
                                      .OnConfirmAction = Action<>()});
        co_return;
    }
    OrderedMap<int, int> granted;
    // Rewards that cannot be parsed count as an empty list, so the loop is skipped and the reward
    // window opens with no entries.
    for (const auto& [id, count] :
         CloudService::ParseRedeemRewards(reply).value_or(std::vector<RewardsInfo>())) {
        // A pack may name an item that only a later version of the game has.
        if (ItemHelper::AddItem(id, count)) {
            // Only items that were really added are shown. A pack may list one id twice: counts of
            // 2 and 3 become a single entry of 5, since a new entry starts at 0.
            granted[id] = SaturatingAdd(granted[id], count);
        }
    }
    UI().OpenView<RewardItemView>({.External = std::move(granted)});
}

} // namespace

void SettingView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    _controller->ButtonRedeemCodeUse->OnClick.Set({this, &SettingView::UseRedeemCode});
    _controller->ReedemCodeRoot->SetActive(StaticHelper::Instance().BredeemCode);

    // Both states are set before the callbacks are assigned. The other way round, merely opening
    // the screen would save the preferences again and, with the sound off, play the click.
    _controller->Music->SetStatus(AudioManager::Instance()->IsMusicOn());
    _controller->MusicEffect->SetStatus(AudioManager::Instance()->IsSoundOn());
    _controller->Music->OnStatusChange = &OnMusicChange;
    _controller->MusicEffect->OnStatusChange = {this, &SettingView::OnMusicEffectChange};
}

void SettingView::OnShow() {
    _controller->TextRoleId->SetText(StaticHelper::Instance().uid);
    _controller->TextVersionInfo->SetText(fmt::format("Version: v{}   {}", PluginBridgeService::GetVersion(),
                                                      NameOf(PluginBridgeService::GetChannel())));
    // Read from the parameters at each showing, so the extra button follows the opener of the
    // moment.
    _controller->ButtonDown->SetActive(Param().IsUseButtonDown);
    _controller->ButtonDown->OnClick.Set(Param().OnButtonDownAction);
    _controller->TextButtonDown->SetText(Param().ButtonDownText);
}

void SettingView::OnMusicChange(bool on) {
    AudioManager::Instance()->ToggleBGMMute(on);
    AudioManager::Instance()->SaveBGMPreferences();
}

void SettingView::OnMusicEffectChange(bool on) {
    // Drops a mute that is still waiting. Without this, switching off and on again within 0.3
    // seconds would end with the switch on and the sound muted.
    _muting.Stop();
    if (on) {
        SwitchSound(true);
    } else {
        // The click that switches the sound off is still heard.
        AudioManager::Instance()->PlayOneShot("SFX/SE_button.mp3");
        _muting = After(*this, LastClickSeconds, [] { SwitchSound(false); });
    }
}

void SettingView::UseRedeemCode() {
    const std::string& code = _controller->InputRedeemCode->GetText();
    const std::optional<int> userId = ParseInt(StaticHelper::Instance().uid);
    if (code.empty()) {
        UI().ShowToast("兑换码不能为空！");
    } else if (!userId) {
        UI().ShowToast("用户ID异常");
    } else {
        // The server spends the code, so its reply must be heard even if this screen is gone by then.
        Detach(UI(), Redeem(*userId, code));
    }
}

} // namespace Qingya::View
