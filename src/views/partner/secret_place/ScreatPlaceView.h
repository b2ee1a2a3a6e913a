#pragma once

#include "views/common/GameView.h"
#include "views/home/role_panel/MainViewRole.h"
#include "views/partner/secret_place/GridsItemHelpers.h"

namespace Qingya::View {

struct ScreatPlaceController final : Velk::UIController {
    Handle<View::MainViewRole> MainViewRole = Bind("RolePanel");
    Handle<Button> backBtn = Bind("BtnBack");
    Handle<Button> TipsBtn = Bind("BtnTips");
    Handle<ScreatPlaceGridAdapter> grids = Bind("Grids");

    Handle<Text> TopTitle = Bind("Title/Text");
    std::string DefaultTitle = TopTitle->GetText();

    // The counter's dark red cannot be read on ink, so it gets a paper ground.
    Handle<Text> Stone = Bind("Purse/Stone");
    Handle<SceneObject> ShortGround = Bind("Purse/Short");
};

// The board of the treasure hunt. The hunt itself is the model's: leaving loses nothing.
class ScreatPlaceView final : public GameViewOf<ScreatPlaceController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"ScreatPlaceView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFocus() override;
    void OnClose() override;

    void SetGrid();
    void SetStone(int need);
    void OpenTreasureHouse();
    static void AskToLeave();
};

} // namespace Qingya::View
