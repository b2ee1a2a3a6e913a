/*
 * Carries out the start of a life and the turn of a year, saving after each. NextYearCommand does
 * not turn the year itself: with energy left it only sends the event that asks, and otherwise it
 * passes on to IsEnterNextYearCommand.
 */
#include "game/world/Commands.h"

#include "game/GameIds.h"
#include "game/creation/CreateRoleModel.h"
#include "game/items/ItemHelper.h"
#include "game/resources/ResModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/world/Events.h"
#include "game/world/WorldSystem.h"

namespace Qingya::GameLogic {

void CreateNewWorldCommand::OnExecute() {
    auto& creation = *GetModel<CreateRoleModel>();
    // The charge comes before the reset below, which zeroes the price.
    ItemHelper::AddItemByFlag(ItemFlag::BloodStone, -creation.TotalComsumNum);
    creation.RecordSelectId.clear();
    creation.Name.clear();
    creation.TotalComsumNum = 0;

    GetSystem<WorldSystem>()->CreateNewWorld(cfg);
    GetSystem<GameStorageSystem>()->SaveData();
}

void NextYearCommand::OnExecute() {
    if (GetModel<ResModel>()->Energy.Value > 0) {
        SendEvent<IsEnterNextYearEvent>();
    } else {
        SendCommand<IsEnterNextYearCommand>();
    }
}

void IsEnterNextYearCommand::OnExecute() {
    GetSystem<WorldSystem>()->NextYear();
    SendEvent<NextYearEvent>();
    GetSystem<GameStorageSystem>()->SaveData();
}

} // namespace Qingya::GameLogic
