#pragma once

#include "adventure/tribulation/DuJieSystem.h"
#include "adventure/tribulation/Events.h"
#include "framework/architecture/Roles.h"

namespace Qingya::GameLogic {

// Pays for an attempt and begins it.
class EnterDuJieViewCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<DuJieSystem>()->EnterDuJie(); }
};

// Lays out the areas of the coming strike.
class ContinueDuJieCommand final : public Velk::AbstractCommand {
public:
    float DuJieArea; // The width of the track as it is drawn.

    explicit ContinueDuJieCommand(float trackWidth) : DuJieArea(trackWidth) {}

private:
    void OnExecute() override { GetSystem<DuJieSystem>()->SetDuJieAreaAndPos(DuJieArea); }
};

// The player stopped the cursor. Its centre and width are in percent of the track.
class StartDuJieCommand final : public Velk::AbstractCommand {
public:
    float VernierPos;
    float VernierArea;

    StartDuJieCommand(float centre, float width) : VernierPos(centre), VernierArea(width) {}

private:
    void OnExecute() override {
        SendEvent(StartDuJieEffectEvent{GetSystem<DuJieSystem>()->StartDuJie(VernierPos, VernierArea)});
    }
};

// The strike has been played out.
class EnterNextDuJieCommand final : public Velk::AbstractCommand {
public:
    cfg::ThunderAreaType type;

    explicit EnterNextDuJieCommand(cfg::ThunderAreaType result) : type(result) {}

private:
    void OnExecute() override { GetSystem<DuJieSystem>()->DealWithDuJieStatus(type); }
};

// The player earned another chance after a miss.
class ResurrectionCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<DuJieSystem>()->Resurrection(); }
};

// The player accepts the failure and its loss.
class ExitFailDuJieCommand final : public Velk::AbstractCommand {
    void OnExecute() override {
        GetSystem<DuJieSystem>()->SetDuJieFailStatus(true);
        SendEvent<ExitDuJieEvent>();
    }
};

// The player leaves after a success.
class ExitDuJieCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<ExitDuJieEvent>(); }
};

class RefreshShengXianTaiCommand final : public Velk::AbstractCommand {
    void OnExecute() override { SendEvent<RefreshShengXianTaiEvent>(); }
};

} // namespace Qingya::GameLogic
