/*
 * Hands each plot command to the systems and models that do the work. The commands that begin a
 * talk or a story send their event only if a step came back, so listeners can rely on there being
 * one to show.
 */
#include "game/plots/Commands.h"

#include "adventure/buildings/BuildingsModel.h"
#include "game/bloodlines/BloodTipsSystem.h"
#include "game/difficulty/DifficultModel.h"
#include "game/guidance/NewComerModel.h"
#include "game/partners/PartnersModel.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/EndPlotSystem.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/plots/StartPlotSystem.h"
#include "game/roles/MainCharacterModel.h"
#include "game/storage/GameStorageSystem.h"

namespace Qingya::GameLogic {

void StartPartnerPlotCommand::OnExecute() {
    if (GetSystem<PartnerPlotSystem>()->StartPlot(*_partner, *GetModel<PartnersModel>())) {
        SendEvent(StartPartnerPlotEvent{&GetModel<MainCharacterModel>()->MainRole(), _partner});
    }
}

void StartBuildingPlotCommand::OnExecute() {
    BuildingPlot& plot = GetModel<BuildingsModel>()->GetBuilding(_buildingId).Plot(_subBuildingId);
    // A story already under way also answers a step, so the event is then sent again without a new
    // payment.
    if (GetSystem<BuildingPlotSystem>()->StartPlot(plot, _plotId)) {
        SendEvent<StartBuildingPlotEvent>();
    }
}

void StartPlotCommand::OnExecute() {
    GetSystem<StartPlotSystem>()->SetPlotStatus(isWatched);
    GetModel<NewComerModel>()->SetNewComerStatus(true);
}

void ShowEndPlotCommand::OnExecute() {
    // The deletion comes first, so whoever handles the event finds the save already gone.
    GetSystem<GameStorageSystem>()->DeleteData();
    SendEvent<ShowEndPlotEvent>();
}

void StartEndPlotCommand::OnExecute() {
    GetModel<DifficultModel>()->PassCurrentDifficult();
    GetSystem<BloodTipsSystem>()->SortBloods();
    GetSystem<EndPlotSystem>()->SetTypeAndCanShowPlot();
}

} // namespace Qingya::GameLogic
