#pragma once

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/Events.h"
#include "framework/architecture/Roles.h"

namespace Qingya::GameLogic {

// The player tapped a building: go in, or ask whether to travel there.
class EnterBuildingCommand final : public Velk::AbstractCommand {
public:
    int Id;

    explicit EnterBuildingCommand(int id) : Id(id) {}

private:
    void OnExecute() override {
        if (GetSystem<BuildingSystem>()->EnterBuilding(Id)) {
            SendEvent(EnterBuildingEvent{Id});
        }
    }
};

// The player agreed to the journey: travel, then go in.
class MoveBuildingCommand final : public Velk::AbstractCommand {
public:
    int Id;

    explicit MoveBuildingCommand(int id) : Id(id) {}

private:
    void OnExecute() override {
        if (GetSystem<BuildingSystem>()->ConfirmMoveBuilding(Id)) {
            SendEvent(EnterBuildingEvent{Id});
        }
    }
};

// Opens a sub-building. The ascension platform and the secret place have screens of their own.
class EnterSubBuildingCommand final : public Velk::AbstractCommand {
public:
    int BuildingId;
    int SubBuildingId;

    EnterSubBuildingCommand(int buildingId, int subBuildingId)
        : BuildingId(buildingId), SubBuildingId(subBuildingId) {}

private:
    void OnExecute() override {
        if (BuildingSystem::IsShengXianTai(SubBuildingId)) {
            SendEvent(EnterSXTBuildingEvent{BuildingId, SubBuildingId});
        } else if (BuildingSystem::IsMiJing(SubBuildingId)) {
            SendEvent(EnterMiJingEvent{BuildingId, SubBuildingId});
        } else {
            SendEvent(EnterSubBuildingEvent{BuildingId, SubBuildingId});
        }
    }
};

// Screens may not send events, so they speak to each other through these.

class ExitSubBuldingCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<ExitSubBuildingEvent>(); }
};

class ExitShengXianTaiCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<ExitShengXianTaiEvent>(); }
};

class ExitMiJingBuildingCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<ExitMiJingBuildingEvent>(); }
};

class PlayMainViewBGMCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<PlayMainViewBGMEvent>(); }
};

} // namespace Qingya::GameLogic
