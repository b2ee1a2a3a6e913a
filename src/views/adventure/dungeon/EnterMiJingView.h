/*
 * Pairs the panel's widgets with the parameter that picks what they show; the view reaches the
 * widgets through _controller and the ids through Param().
 */
#pragma once

#include "views/common/GameView.h"
#include "views/home/role_panel/MainViewRole.h"

namespace Qingya::View {

// BuildingId selects the icon, SubBuildingId the title and description, and the two are looked up
// separately.
struct EnterMiJingViewParam {
    int BuildingId = 0;
    int SubBuildingId = 0;
};

struct EnterMiJingController final : Velk::UIController {
    Handle<MainViewRole> MainRole = Bind("RolePanel");
    Handle<Text> TextTitle = Bind("Panel/Name");
    Handle<Text> TextDes = Bind("Panel/Desc");
    Handle<Image> BuildingIcon = Bind("Panel/BuildingIcon");
    Handle<Button> BtnEnter = Bind("Panel/BtnEnter");
    Handle<Button> BtnBack = Bind("Panel/BtnClose");
};

// The side panel of the secret place. It stays open under the board.
class EnterMiJingView final : public GameViewOf<EnterMiJingController, EnterMiJingViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"EnterMiJingView"};

private:
    void OnCreate() override;
    void OnShow() override;
};

} // namespace Qingya::View
