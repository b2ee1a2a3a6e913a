#pragma once

#include "platform/skeleton/SkeletonGraphic.h"
#include "views/common/GameView.h"
#include "views/home/role_panel/MainViewRole.h"

namespace Qingya::cfg::Buildings {
struct BuildingCfg;
}
namespace Qingya::GameLogic {
class Partner;
}

namespace Qingya::View {

struct BuildingViewParam {
    int BuildingId = 0;
};

struct BuildingViewController final : Velk::UIController {
    Handle<Button> ButtonClose = Bind("BtnClose");
    Handle<Text> Name = Bind("Name/Text");
    Handle<Image> BgIcon = Bind("BgIcon");
    Handle<SkeletonGraphic> BuildingSpine = Bind("BuildingSpine");
    Handle<View::MainViewRole> MainViewRole = Bind("RolePanel");

    Handle<SceneObject> Partners = Bind("Partners");
    Handle<SceneObject> ItemPartner = Bind("ItemPartner");
    Handle<SceneObject> SubBuildings = Bind("SubBuildings");
    Handle<SceneObject> ItemSubBuilding = Bind("ItemSubBuilding");
};

// The inside of a building: the people to talk to there, and its places or dungeons. Each place opens a side
// panel over it, which it takes along when it closes.
class BuildingView final : public GameViewOf<BuildingViewController, BuildingViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"BuildingView"};

private:
    Task<> OnPreload() override;
    void OnCreate() override;
    void OnShow() override;
    void OnBlur() override;
    void OnClose() override;

    void ListenToTalks();
    void ListenToPlaces();
    void Leave();

    // What is on show.
    const cfg::Buildings::BuildingCfg& Row() const;
    Task<> PlayScenery();
    void ShowHeading();
    void RefreshData();

    // The lists, by the kind of building.
    void ShowPlotBuilding();
    void ShowLiuDaoBuilding(int year);
    void ShowTianMoBuilding(int year);
    void AddPartner(const std::shared_ptr<Partner>& partner);
    Handle<SceneObject> AddPlace(const std::string& name, Action<> enter);

    LatestRequest _scenery;
};

} // namespace Qingya::View
