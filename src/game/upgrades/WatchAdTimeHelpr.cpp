/*
 * Runs the countdown on the ad button and dresses the button to match. Init takes up the end time
 * kept in HeavenMainModel, and Update rewrites the time left until it has passed, then swaps the
 * countdown for the number of ads left and reloads the button's look.
 */
#include "game/upgrades/WatchAdTimeHelpr.h"

#include "framework/manager/ResManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/upgrades/HeavenMainModel.h"
#include "platform/widgets/Text.h"

#include <fmt/format.h>

namespace Qingya::GameLogic {

namespace {

constexpr float GreyedAlpha = 2.0F / 3;

Task<> DressAdButton(Handle<Image> button, bool isGreyed) {
    const auto sprite =
        co_await Velk::ResManager::LoadSpriteAsync("CommonAtlas", isGreyed ? "Ty_Anniu_1_5" : "Ty_Anniu_1_1");
    // The button may have gone while the sprite was loading, so the handle is tested after the
    // await and before its first use.
    if (!button) {
        co_return;
    }
    const float alpha = isGreyed ? GreyedAlpha : 1;
    button->SetSprite(sprite);
    button->SetAlpha(alpha);
    if (const auto icon = button->Object().Find("ShowNum/Icon")) {
        icon->Get<Image>()->SetAlpha(alpha);
    }
}

} // namespace

void WatchAdTimeHelpr::Init() {
    const auto& model = *GetModel<HeavenMainModel>();
    // With no ads left, a countdown is not resumed even if its end is still ahead.
    if (model.WatchRemainNum > 0 && model.OnClickWatchAdTime > Velk::TimeUtil::LocalNow()) {
        IsShowTime = true;
        OnClickTime = model.OnClickWatchAdTime;
    }
}

void WatchAdTimeHelpr::SetWatchAdIcon(Handle<Image> icon, bool isShow) {
    _look.Start(DressAdButton(std::move(icon), isShow));
}

void WatchAdTimeHelpr::Update() {
    if (!IsShowTime) {
        return;
    }
    Interval = OnClickTime - Velk::TimeUtil::LocalNow();
    if (Interval >= TimeSpan()) {
        LengQueRoot->Get<Text>("Text")->SetText(
            fmt::format("{:02}:{:02}:{:02}", Interval.Hours(), Interval.Minutes(), Interval.Seconds()));
        return;
    }
    // Clearing the flag makes the swap below run once for each countdown.
    IsShowTime = false;
    LengQueRoot->SetActive(false);
    ShowWatchNumRoot->SetActive(true);
    SetWatchAdIcon(Bind<Image>(), GetModel<HeavenMainModel>()->WatchRemainNum <= 0);
}

} // namespace Qingya::GameLogic
