#pragma once

#include "adventure/buildings/BuildingData.h"
#include "config/buildings/Buildings.h"
#include "game/plots/BuildingPlot.h"
#include "platform/core/Geometry.h"
#include "platform/core/OrderedMap.h"

#include <limits>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

// The `StartYear` of a place that has not appeared yet.
inline constexpr int NeverShownYear = std::numeric_limits<int>::max();

// A place inside a building, with the story that is being told there.
struct SubBuilding {
    int Id = 0;
    bool IsShow = false;
    int StartYear = NeverShownYear;
    BuildingPlot Plot; // Not saved.

    SubBuildingData ToData() const { return {Id, IsShow, StartYear}; }
};

// A building of the world map in one life.
class Building {
public:
    bool IsShow = false;
    int StartYear = NeverShownYear; // When it last appeared.
    int Times = 0;                  // Only kept in the save.

    explicit Building(const cfg::Buildings::BuildingCfg& row);

    // Takes the sub-buildings from the record alone, less any that the tables no longer have.
    Building(const cfg::Buildings::BuildingCfg& row, const BuildingData& data);

    // What its row says.
    const cfg::Buildings::BuildingCfg& Cfg() const { return *_cfg; }
    int Id() const { return _cfg->ID; }
    const std::string& Name() const { return _cfg->Name; }
    Vec2 Pos() const { return _cfg->Pos; }
    Vec2 BuildingPos() const { return _cfg->BuildingPos; }
    Vec2 NamePos() const { return _cfg->NamePos; }
    const std::string& Icon() const { return _cfg->Icon; }
    const std::string& BackGroundIcon() const { return _cfg->BackGroundIcon; }
    cfg::Buildings::BuildingType BuildingType() const { return _cfg->BuildingType; }

    // Its sub-buildings. An id that it does not have throws.
    SubBuilding& GetSubBuilding(int subId) { return _subBuilding.At(subId); }
    BuildingPlot& Plot(int subId) { return GetSubBuilding(subId).Plot; }
    std::vector<SubBuilding*> GetSubBuildings();

    BuildingData ToData() const;

private:
    const cfg::Buildings::BuildingCfg* _cfg;
    OrderedMap<int, SubBuilding> _subBuilding;
};

} // namespace Qingya::GameLogic
