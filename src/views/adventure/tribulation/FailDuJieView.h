#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct FailDuJieViewController final : Velk::UIController {
    Handle<SceneObject> AttrGroup = Bind("Panel/Attrs");
    Handle<SceneObject> AttrItem = Bind("AttrItem");
    Handle<Button> BtnConfirm = Bind("Panel/BtnConfirm");
    Handle<Button> BtnResurrection = Bind("Panel/BtnResurrection");
};

// A strike missed: the player takes the losses, or watches a video to have it count after all.
class FailDuJieView final : public GameViewOf<FailDuJieViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"FailDuJieView"};

private:
    void OnCreate() override;
    void OnShow() override;

    void Revive();
};

} // namespace Qingya::View
