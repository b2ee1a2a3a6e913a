#pragma once

#include "views/common/GameView.h"
#include "views/home/role_panel/MainViewRole.h"

namespace Qingya::cfg::DuJie {
struct LevelCfg;
}

namespace Qingya::View {

struct ShengXianTaiViewParam {
    int BuildingId = 0;
    int SubBuildingId = 0;
};

struct ShengXianTaiViewController final : Velk::UIController {
    Handle<MainViewRole> MainRole = Bind("RolePanel");
    Handle<Button> ButtonBack = Bind("Panel/BtnClose");
    Handle<Text> TextTitle = Bind("Panel/Name");
    Handle<Text> TextSubBuildingDes = Bind("Panel/Desc");
    Handle<Image> BuildingIcon = Bind("Panel/BuildingIcon");

    Handle<Text> TextAttrDemand = Bind("Panel/AttrDemand");
    Handle<Button> ButtonConfirm = Bind("Panel/BtnConfirm");
    Handle<Image> ConfirmIcon = Bind("Panel/BtnConfirm");
    Handle<Text> TextConfirmDes = Bind("Panel/BtnConfirm/Text");
    Handle<Text> TextEnergy = Bind("Panel/BtnConfirm/Energy");
};

// The side panel of the ascension platform: what the next tribulation asks, and the button that begins it.
class ShengXianTaiView final : public GameViewOf<ShengXianTaiViewController, ShengXianTaiViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"ShengXianTaiView"};

private:
    void OnCreate() override;
    void OnShow() override;

    void Refresh();
    void ShowDemands(const cfg::DuJie::LevelCfg& next);
    void BeginTribulation();

    // The button stays in reach while the tribulation screen loads, and must not be paid twice.
    bool _hasBegun = false;
};

} // namespace Qingya::View
