/*
 * Judges an ended life in a detached routine and announces what it unlocked in a pop-up. The two
 * meet through AchievePopupEvent on the global bus, so a screen should hold the registration from
 * OpenOnUnlock before it calls JudgeLife.
 */
#include "views/home/achievements/AchieveUnlockView.h"

#include "framework/frame/RoutineManager.h"
#include "game/achievements/Events.h"

namespace Qingya::View {

void AchieveUnlockView::JudgeLife(bool isPass) {
    auto& achievements = *DravArchitecture::Interface().GetSystem<AchieveSystem>();
    // Run by the routine manager, so it does not depend on a view staying open.
    Detach(*Velk::RoutineManager::Instance(), achievements.CheckAchieve(isPass));
}

Velk::UnregisterPtr AchieveUnlockView::OpenOnUnlock() {
    return Velk::TypeEventSystem::Global().Register<AchievePopupEvent>(
        [](const AchievePopupEvent&) { UI().OpenView<AchieveUnlockView>(); });
}

void AchieveUnlockView::OnCreate() {
    UIView::OnCreate();
    _controller->SureBtn->OnClick.Set({this, &UIView::Close});
}

void AchieveUnlockView::OnShow() {
    _controller->ScrollView->SetItems(GetSystem<AchieveSystem>()->GetFristUnLockAchieveDatas());
    _controller->ScrollView->ScrollTo(0);
}

} // namespace Qingya::View
