#pragma once

#include "views/common/GameView.h"

namespace Qingya::View {

struct SuccDuJieViewController final : Velk::UIController {
    Handle<Image> LevelIcon = Bind("Panel/LevelIcon");
    Handle<Text> LevelText = Bind("Panel/LevelText");
    Handle<SceneObject> ThunderRoot = Bind("Panel/Thunders");
    Handle<SceneObject> ThunderItem = Bind("ThunderItem");
    Handle<SceneObject> AttrGroup = Bind("Panel/Attrs");
    Handle<SceneObject> AttrItem = Bind("AttrItem");
    Handle<Button> BtnConfirm = Bind("Panel/BtnConfirm");
};

// A tribulation passed: the level reached, the strikes borne and what they have already given.
class SuccDuJieView final : public GameViewOf<SuccDuJieViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"SuccDuJieView"};

private:
    void OnCreate() override;
    void OnShow() override;

    void ShowStrikes();
    void AddGain(const std::string& name, int amount);
};

} // namespace Qingya::View
