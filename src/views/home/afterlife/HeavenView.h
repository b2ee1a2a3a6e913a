#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct HeavenViewParam : Velk::UIViewParam {};

struct HeavenViewConctroller final : Velk::UIController {
    Handle<SceneObject> ZhenYuanItem = Bind("Rewards/ZhenYuanItem");
    Handle<SceneObject> BloodStoneItem = Bind("Rewards/BloodStoneItem");
    Handle<Text> ZhenYuanText = Bind("Rewards/ZhenYuanItem/TextNum");
    Handle<Text> BloodStoneText = Bind("Rewards/BloodStoneItem/TextNum");

    Handle<Button> ButtonConfirm = Bind("BtnConfirm");
    Handle<Button> ButtonWatchAd = Bind("BtnWatchAd");
};

// Ends a life that was given up or lost: deletes its save, pays for its years, and returns to the start
// screen.
class HeavenView final : public GameViewOf<HeavenViewConctroller, HeavenViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"HeavenView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;
};

} // namespace Qingya::View
