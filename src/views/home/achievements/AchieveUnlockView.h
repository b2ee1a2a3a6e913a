#pragma once

#include "views/home/achievements/AchieveScrollView.h"

namespace Qingya::View {

struct AchieveUnlockViewController final : Velk::UIController {
    Handle<AchieveScrollView> ScrollView = Bind("Panel/List");
    Handle<Button> SureBtn = Bind("Panel/BtnSure");
};

// Announces the achievements that a life has just won. Showing them is what pays their rewards.
class AchieveUnlockView final : public GameViewOf<AchieveUnlockViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"AchieveUnlockView"};

    // Starts the judging of a life that has ended, completed or not. It outlives the screen that asks.
    static void JudgeLife(bool isPass);
    // Opens this pop-up whenever a judging unlocks something, until the registration is undone.
    [[nodiscard]] static Velk::UnregisterPtr OpenOnUnlock();

private:
    void OnCreate() override;
    void OnShow() override;
};

} // namespace Qingya::View
