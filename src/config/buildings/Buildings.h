#pragma once

#include "config/Enums.h"
#include "config/TableShapes.h"

namespace Qingya::cfg::Buildings {

inline constexpr std::string_view GroupName = "Buildings";

struct SubBuildingCfg;

// A place on the map.
struct BuildingCfg final : Row<BuildingCfg> {
    int ID = 0;
    Buildings::BuildingType BuildingType{};
    std::string Icon; // in "MainAtlas"
    std::string BackGroundIcon;
    int CostEnergy = 0; // to move there
    std::string Name;
    std::string Desc;
    Vec2 Pos{};         // of the marker on the map
    Vec2 BuildingPos{}; // inside the marker
    Vec2 NamePos{};     // inside the marker
    std::vector<int> ShowYear;
    int KeepYear = 0; // years shown, from each ShowYear
    std::vector<int> SubBuildingId;
    std::vector<const SubBuildingCfg*> SubBuildingId_Ref;
    std::string BuildingSpine;
    std::string Animation;

    QINGYA_ROW(BuildingCfg, ID, BuildingType, Icon, BackGroundIcon, CostEnergy, Name, Desc, Pos, BuildingPos,
               NamePos, ShowYear, KeepYear, SubBuildingId, BuildingSpine, Animation)
    QINGYA_REFERENCES(SubBuildingId)
};

using Building = MapTable<"Buildings.Building", &BuildingCfg::ID>;

// A place inside a building.
struct SubBuildingCfg final : Row<SubBuildingCfg> {
    int ID = 0;
    int Partent = 0;
    const BuildingCfg* Partent_Ref = nullptr;
    std::string Type;
    int CostEnergy = 0;
    std::string Name;
    std::vector<int> ShowYear;
    int KeepYear = 0; // years shown, from each ShowYear
    std::string Desc;

    QINGYA_ROW(SubBuildingCfg, ID, Partent, Type, CostEnergy, Name, ShowYear, KeepYear, Desc)
    QINGYA_REFERENCES(Partent)
};

using SubBuilding = MapTable<"Buildings.SubBuilding", &SubBuildingCfg::ID>;

} // namespace Qingya::cfg::Buildings
