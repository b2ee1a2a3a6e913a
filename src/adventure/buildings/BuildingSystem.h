#pragma once

#include "adventure/buildings/Building.h"
#include "framework/architecture/Roles.h"
#include "game/GameIds.h"
#include "game/start/Contracts.h"

#include <memory>
#include <vector>

namespace Qingya::GameLogic {

// Decides each year what the map shows, and takes the player from building to building.
class BuildingSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    static constexpr int ZongMen = BuildingIds::ZongMen;
    static constexpr int ShengXianTai = SubBuildingIds::ShengXianTai;
    static constexpr int MiJing = SubBuildingIds::MiJing;

    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override;
    void ReCoverRegister() override {}

    // True when the building can be entered without a journey; otherwise the player is asked to travel.
    bool EnterBuilding(int id);

    // Pays for the journey and makes it. False when the energy does not suffice.
    bool ConfirmMoveBuilding(int id);

    // What is on show this year.
    std::vector<std::shared_ptr<Building>> GetCanShowBuilding();
    std::vector<const cfg::Buildings::SubBuildingCfg*> GetCanShowSubBuilding(int buildingId);

    // Rows and fixed places.
    static const cfg::Buildings::SubBuildingCfg* GetSubBuildingById(int id);
    static Building CreateBuilding(int id);
    static bool IsShengXianTai(int subId) { return subId == ShengXianTai; }
    static bool IsMiJing(int subId) { return subId == MiJing; }

private:
    void OnInit() override;

    void RefreshBuildingShowStatus();
    void AnnounceNewPlots(int buildingId, int subBuildingId, int year);
    void HideDemonBuilding();
};

} // namespace Qingya::GameLogic
