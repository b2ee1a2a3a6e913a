/*
 * Keeps one cell per building on the valley map and sends the player into the one that is clicked.
 * SetBuilding draws the buildings it is given, matches the cells' visibility to the model and
 * places them; Update places them again when the screen's size changes. Cells are stored by
 * building id, and a click looks the building up afresh by that id.
 */
#include "views/home/main/MainVewMap.h"

#include "adventure/buildings/BuildingsModel.h"
#include "adventure/buildings/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "game/helpers/RedDotHelper.h"
#include "game/helpers/RedDotUI.h"
#include "game/world/WorldModel.h"
#include "platform/canvas/Screen.h"
#include "views/common/Phrases.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {

void MainVewMap::SetBuilding(const std::vector<std::shared_ptr<Building>>& buildings) {
    for (const auto& building : buildings) {
        Draw(*building);
    }
    // Goes through the model's buildings, not just those passed in, since a cell drawn earlier may
    // belong to one that is no longer shown.
    for (const auto& building : GetModel<BuildingsModel>()->GetBuildings()) {
        if (const auto* cell = _maps.Find(building->Id())) {
            (*cell)->SetActive(building->IsShow);
        }
    }
    // Draw leaves a cell's own position alone and Update acts only on a new screen size, so new
    // cells depend on this call.
    PlaceCells();
}

void MainVewMap::Update() {
    if (Screen::Size() != _placedFor) {
        PlaceCells();
    }
}

// The table's positions are for a screen of 1:2, and stretch with any other shape.
void MainVewMap::PlaceCells() {
    const Vec2 screen = _placedFor = Screen::Size();
    for (const auto& [id, cell] : _maps) {
        const Vec2 position = GetModel<BuildingsModel>()->GetBuilding(id).Pos();
        // At 1080 by 2160 both factors are 1. At 1080 by 2400, x is scaled by 0.9 and y by about
        // 1.11.
        cell->SetLocalPosition(
            {position.x * screen.x / screen.y * 2, position.y * (screen.y / screen.x * 0.5F)});
    }
}

void MainVewMap::Draw(const Building& building) {
    const int id = building.Id();
    if (!_maps.Find(id)) {
        _maps[id] = Instantiate(ItemMap, MapRoot);
    }
    SceneObject& cell = *_maps.At(id);

    const auto badge = cell.Get<RedDotUI>();
    badge->RedDot = cell.Get("Name/RedDot");
    badge->Path = RedDotHelper::root + building.Name();
    badge->init();
    cell.Get<Text>("Name/Text")->SetText(building.Name());
    SpriteHelper::SetSprite(SpriteHelper::MainAtlas, building.Icon(), cell.Get<Image>("Building"));

    cell.Get("Building")->SetAnchoredPosition(building.BuildingPos());
    cell.Get("Name")->SetAnchoredPosition(building.NamePos());

    for (const char* part : {"Building", "Name"}) {
        cell.Get<Button>(part)->OnClick.Set([this, id] { Visit(id); });
    }
    // Settled only when the cell is drawn, so after a move both the old and the new building must
    // be drawn again.
    cell.Get("Arrow")->SetActive(id == GetModel<BuildingsModel>()->CurrentBuilding());
}

void MainVewMap::Visit(int id) {
    using cfg::Buildings::BuildingType;

    const BuildingType type = GetModel<BuildingsModel>()->GetBuilding(id).BuildingType();
    // This test comes first: during the TianMo stage a LIUDAO building that was already entered
    // gives the TianMo message, not the one about the tower.
    if (type != BuildingType::TIANMO && GetModel<WorldModel>()->Stage() == WorldStage::TianMo) {
        UI().ShowToast(TianMoBlocksToast);
    } else if (type == BuildingType::LIUDAO && GetSystem<DungeonSystem>()->HasEnterLiuDao()) {
        UI().ShowToast(TowerUsedToast);
    } else {
        SendCommand<EnterBuildingCommand>(id);
    }
}

} // namespace Qingya::View
