#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Record.h"

namespace Qingya::GameLogic {

// The saved form of a sub-building.
struct SubBuildingData {
    int Id = 0;
    bool IsShow = false;
    int StartYear = 0;

    QINGYA_FIELDS(Id, IsShow, StartYear)
};

// The saved form of a building.
struct BuildingData {
    int ID = 0;
    bool IsShow = false;
    int StartYear = 0;
    int Times = 0;
    OrderedMap<int, SubBuildingData> _subBuilding;

    QINGYA_FIELDS(ID, IsShow, StartYear, Times, _subBuilding)
};

} // namespace Qingya::GameLogic
