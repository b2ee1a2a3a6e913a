/*
 * Passes the player's actions on to DungeonSystem, which holds the rules and does the work.
 * Entering and sweeping send the outcome on as an event, whatever it is, so receivers must cope
 * with a null run or an empty list.
 */
#include "adventure/dungeon/Commands.h"

#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/Events.h"
#include "game/helpers/SDKHelper.h"
#include "game/popups/Events.h"

namespace Qingya::GameLogic {

void EnterDungeonCommand::OnExecute() {
    SendEvent(EnterDungeonEvent{GetSystem<DungeonSystem>()->EnterDungeon(_id)});
}

void ExploreNodeCommand::OnExecute() {
    GetSystem<DungeonSystem>()->ExploreNode(_index);
}

void ExitDungeonCommand::OnExecute() {
    GetSystem<DungeonSystem>()->ExitDungeon(_index);
}

void DungeonAgainLifeCommand::OnExecute() {
    // The ad outlives the command.
    SDKHelper::OfferRewardAd([&game = GetArchitecture()] {
        // The pools are topped up before RefreshViewEvent goes out, so its handlers read the
        // revived values.
        game.GetSystem<DungeonSystem>()->DungeonAgainLife();
        game.SendEvent<RefreshViewEvent>();
        game.SendEvent<ExitComWindowViewEvent>();
    });
}

void BlitzDungeonCommand::OnExecute() {
    SendEvent(EquipRewardEvent{GetSystem<DungeonSystem>()->BlitzDungeon(_id)});
}

void PlayDungeonViewAudioCommand::OnExecute() {
    SendEvent<PlayDungeonViewAudioEvent>();
}

} // namespace Qingya::GameLogic
