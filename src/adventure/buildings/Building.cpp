/*
 * Sets up a building and its sub-buildings from a table row, alone or with a save, and turns them
 * back into saved form.
 */
#include "adventure/buildings/Building.h"

#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"

namespace Qingya::GameLogic {

// Only the address of the row is kept, so the row must outlive the building. Sub-buildings start
// hidden, at NeverShownYear.
Building::Building(const cfg::Buildings::BuildingCfg& row) : _cfg(&row) {
    for (const int id : row.SubBuildingId) {
        _subBuilding[id] = {.Id = id};
    }
}

Building::Building(const cfg::Buildings::BuildingCfg& row, const BuildingData& data)
    : IsShow(data.IsShow), StartYear(data.StartYear), Times(data.Times), _cfg(&row) {
    for (const auto& [id, saved] : data._subBuilding) {
        if (FindSavedRow(Config().SubBuilding, saved.Id, "sub-building")) {
            _subBuilding[id] = {.Id = saved.Id, .IsShow = saved.IsShow, .StartYear = saved.StartYear};
        }
    }
}

// The pointers reach into this building's own map and must not outlive it.
std::vector<SubBuilding*> Building::GetSubBuildings() {
    std::vector<SubBuilding*> all;
    for (auto& [id, subBuilding] : _subBuilding) {
        all.push_back(&subBuilding);
    }
    return all;
}

BuildingData Building::ToData() const {
    BuildingData data{.ID = Id(), .IsShow = IsShow, .StartYear = StartYear, .Times = Times};
    for (const auto& [id, subBuilding] : _subBuilding) {
        data._subBuilding[id] = subBuilding.ToData();
    }
    return data;
}

} // namespace Qingya::GameLogic
