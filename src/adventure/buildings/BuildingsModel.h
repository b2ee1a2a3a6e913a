#pragma once

#include "adventure/buildings/Building.h"
#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <vector>

namespace Qingya::GameLogic {

// The buildings of this life's map and the one at which the player stands.
class BuildingsModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    using BuildingMap = OrderedMap<int, std::shared_ptr<Building>>;

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

    // The buildings, in the order in which they were added. An unknown id throws.
    void AddBuilding(const cfg::Buildings::BuildingCfg& row);
    Building& GetBuilding(int id) const { return *_buildings.At(id); }
    std::vector<std::shared_ptr<Building>> GetBuildings() const;
    const BuildingMap& AllBuildings() const { return _buildings; }

    // Where the player stands.
    int CurrentBuilding() const { return _currentBuilding; }
    void SetCurrentBuilding(int id) { _currentBuilding = id; }

private:
    void OnInit() override;

    BuildingMap _buildings;
    int _currentBuilding = 0;
};

} // namespace Qingya::GameLogic
