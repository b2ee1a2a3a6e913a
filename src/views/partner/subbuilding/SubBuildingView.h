#pragma once

#include "views/common/GameView.h"
#include "views/home/role_panel/MainViewRole.h"

#include <memory>

namespace Qingya::cfg::Dungeons {
struct DungeonCfg;
}
namespace Qingya::cfg::Plots {
struct PlotBuildingCfg;
}
namespace Qingya::GameLogic {
class Building;
class DungeonsModel;
struct EnterDungeonEvent;
} // namespace Qingya::GameLogic

namespace Qingya::View {

// Either a place of a building or a dungeon. The place wins where both are given.
struct SubBuildingViewParam {
    std::shared_ptr<GameLogic::Building> Building;
    int SubBuildingId = 0;

    int DungeonId = 0;
    GameLogic::DungeonsModel* DungeonsModel = nullptr;
};

struct SubBuildingViewController final : Velk::UIController {
    Handle<View::MainViewRole> MainViewRole = Bind("RolePanel");
    Handle<Button> BtnClose = Bind("Panel/BtnClose");
    Handle<Text> Name = Bind("Panel/Name");
    Handle<Text> Desc = Bind("Panel/Desc");
    Handle<Image> BuildingIcon = Bind("Panel/BuildingIcon");

    Handle<SceneObject> SubBuildingsPlot = Bind("Panel/Scroll/Rows");
    Handle<SceneObject> ItemSubBuildingPlot = Bind("ItemSubBuildingPlot");

    // What stands in place of the rows.
    Handle<SceneObject> NothingToDo = Bind("Panel/NothingToDo");
    Handle<SceneObject> TowerUsed = Bind("Panel/TowerUsed");
};

// The side panel of a place, with a row for each story that can be started there this year; or of a dungeon,
// with the one row that enters or sweeps it.
class SubBuildingView final : public GameViewOf<SubBuildingViewController, SubBuildingViewParam> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"SubBuildingView"};

private:
    using PlotRow = cfg::Plots::PlotBuildingCfg;
    using DungeonRow = cfg::Dungeons::DungeonCfg;

    void OnCreate() override;
    void OnShow() override;

    // Draws the heading over an empty list.
    void StartPage(const std::string& name, const std::string& desc, std::string_view icon);
    Handle<SceneObject> AddRow(std::string text, Action<> action);

    // Stories.
    void ShowPlotBuilding();
    void AddPlot(const PlotRow& plot);
    void StartPlot(const PlotRow& plot);

    // Dungeons.
    void ShowDungeon(const DungeonRow& dungeon);
    bool IsTowerUsed(const DungeonRow& dungeon);
    bool Admits(const DungeonRow& dungeon, const char* tooTired);
    void Sweep(const DungeonRow& dungeon);
    void Enter(const DungeonRow& dungeon);
    void OnEnterDungeon(const EnterDungeonEvent& entry);
};

} // namespace Qingya::View
