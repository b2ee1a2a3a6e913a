/*
 * Decides what follows a battle in a demon seal. The consequences are queued as callbacks instead
 * of running at once: a defeat leads to the afterlife, a beaten boss to leaving the dungeon and,
 * in the final one, to the end of the game. A win over a lesser enemy queues nothing here.
 */
#include "adventure/dungeon/TianMoAdventure.h"

#include "adventure/buildings/Events.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/Events.h"
#include "game/afterlife/HeavenSystem.h"
#include "game/plots/Events.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/storage/GameStorageSystem.h"

namespace Qingya::GameLogic {

void TianMoAdventure::OnCombatEnd(CombatResultEvent& result) {
    AdventureBase::OnCombatEnd(result);
    if (!result.isWin) {
        QueueAfterlife();
        return;
    }
    const AdventureNode* cell = GetByIndex(result.DungeonIndex);
    // The cell may be null, so it is tested before its element is.
    if (cell && cell->Node->Holds(typeid(ElementBoss))) {
        SendEvent(DungeonTianMoWinEvent{GetDungeonId()});
        QueueVictory(result.DungeonIndex);
    }
}

// What is queued outlives the run, so it holds on to the game and not to `this`.

void TianMoAdventure::QueueVictory(int bossIndex) {
    auto* queue = GetModel<TemporaryViewDataModel>();
    // Worked out now and copied into the callback, which cannot ask the run for its id later.
    const bool endsTheGame = GetDungeonId() == TianMoJieSuId;
    queue->EnViewQueue([&game = GetArchitecture(), queue, bossIndex, endsTheGame] {
        // Leaves through the system, which looks up the run in progress, so the callback needs no
        // pointer to it.
        game.GetSystem<DungeonSystem>()->ExitDungeon(bossIndex);
        if (endsTheGame) {
            queue->OpenNextViewParam();
        }
    });
    if (endsTheGame) {
        // Queued after the exit, so that the save is deleted and the end plot shown only once the
        // dungeon has been left.
        queue->EnViewQueue([&game = GetArchitecture()] {
            game.GetSystem<GameStorageSystem>()->DeleteData();
            game.SendEvent<ShowEndPlotEvent>();
        });
    }
}

void TianMoAdventure::QueueAfterlife() {
    GetModel<TemporaryViewDataModel>()->EnViewQueue([&game = GetArchitecture()] {
        game.GetSystem<HeavenSystem>()->CalLunHuiNum();
        game.SendEvent<OpenHeavenViewEvent>();
    });
}

} // namespace Qingya::GameLogic
