/*
 * Keeps the map's buildings by id together with the player's position, and carries both between
 * the config table, the running game and the save record. The map is filled either from the config
 * rows for a new world or from the saved entries, and both routes empty it first.
 */
#include "adventure/buildings/BuildingsModel.h"

#include "adventure/buildings/BuildingSystem.h"
#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"
#include "game/storage/GlobalStorageSaveData.h"

namespace Qingya::GameLogic {

void BuildingsModel::OnInit() {
    _currentBuilding = BuildingSystem::ZongMen;
}

void BuildingsModel::CreateNewWorld(const CreateCfg&) {
    _buildings.clear();
    for (const auto& row : Config().Building.DataList()) {
        AddBuilding(row);
    }
}

void BuildingsModel::UseData(const GlobalStorageSaveData& record) {
    _buildings.clear();
    for (const auto& [id, data] : record._buildings) {
        // A saved building whose row is not found is dropped, so the map can be smaller than the
        // record.
        if (const auto* row = FindSavedRow(Config().Building, data.ID, "building")) {
            _buildings[id] = std::make_shared<Building>(*row, data);
        }
    }
    // Has to follow the loop, because the saved position counts only if its building was loaded.
    _currentBuilding =
        _buildings.Contains(record._CurrentBuilding) ? record._CurrentBuilding : BuildingSystem::ZongMen;
}

void BuildingsModel::MakeData(GlobalStorageSaveData& record) {
    record._buildings.clear();
    for (const auto& [id, building] : _buildings) {
        record._buildings[id] = building->ToData();
    }
    record._CurrentBuilding = _currentBuilding;
}

void BuildingsModel::AddBuilding(const cfg::Buildings::BuildingCfg& row) {
    _buildings[row.ID] = std::make_shared<Building>(row);
}

std::vector<std::shared_ptr<Building>> BuildingsModel::GetBuildings() const {
    std::vector<std::shared_ptr<Building>> all;
    for (const auto& [id, building] : _buildings) {
        all.push_back(building);
    }
    return all;
}

} // namespace Qingya::GameLogic
