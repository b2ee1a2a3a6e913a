/*
 * Closes a life on one screen: showing it deletes the save, displays the rewards and starts the
 * judging of achievements. Every way out closes the views, and OnClose then opens the start
 * screen.
 */
#include "views/home/afterlife/HeavenView.h"

#include "game/afterlife/Commands.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/WorldModel.h"
#include "views/home/achievements/AchieveUnlockView.h"
#include "views/home/start/StartView.h"

namespace Qingya::View {

void HeavenView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonConfirm->OnClick.Set([this] {
        SendCommand<ConfirmCommand>();
        UI().CloseAllView();
    });
    // Hands over a check instead of a value, so the command can ask for itself whether this screen
    // is open.
    _controller->ButtonWatchAd->OnClick.Set(
        [this] { SendCommand<WatchAdCommand>(Delegate<bool()>(this, &UIView::IsOpen)); });
    // Registered at creation, before OnShow starts the judging whose result it waits for.
    Keep(AchieveUnlockView::OpenOnUnlock());
    Listen<ExitHeavenViewEvent>([] { UI().CloseAllView(); });
}

void HeavenView::OnShow() {
    GetSystem<GameStorageSystem>()->DeleteData();

    const auto& heaven = *GetSystem<HeavenSystem>();
    _controller->ZhenYuanText->SetText(std::to_string(heaven.CalZhenYuanNum()));
    _controller->BloodStoneText->SetText(std::to_string(heaven.CalBloodStoneNum()));
    // In year 1 both rewards are hidden; from year 2 on they are shown.
    const bool hasLivedAYear = GetModel<WorldModel>()->Year() != 1;
    _controller->ZhenYuanItem->SetActive(hasLivedAYear);
    _controller->BloodStoneItem->SetActive(hasLivedAYear);

    AchieveUnlockView::JudgeLife(false);
}

void HeavenView::OnClose() {
    UI().OpenView<StartView>();
}

} // namespace Qingya::View
