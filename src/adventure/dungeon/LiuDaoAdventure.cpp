/*
 * Charges the party for its steps through a six-realm dungeon, reports its defeat and settles the
 * loot at the end. Both ways to fall, exhaustion and a lost battle, end in the same fail event and
 * differ in whether the dialog must wait.
 */
#include "adventure/dungeon/LiuDaoAdventure.h"

#include "adventure/dungeon/Events.h"
#include "game/helpers/RandomHelper.h"
#include "game/items/ItemSystem.h"

namespace Qingya::GameLogic {
namespace {

constexpr double ExhaustedStepHpShare = 0.2;

} // namespace

void LiuDaoAdventure::OnMove() {
    if (GetMovePoint().Value > 0) {
        GetMovePoint().AddValue(-1);
        return;
    }
    // Must come before the deduction, because a revive gives back the amounts held before this
    // step.
    RememberPools();
    GetHp().AddValue(-ShareOf(GetHp(), ExhaustedStepHpShare));
    SendEvent<RefreshViewEvent>();
    if (GetHp().Value <= 0) {
        // No battle result is pending here, so the dialog need not queue.
        SendEvent(DungeonFailEvent{.dungeonId = GetDungeonId(), .isEnqueue = false});
    }
}

void LiuDaoAdventure::OnCombatEnd(CombatResultEvent& result) {
    AdventureBase::OnCombatEnd(result);
    if (!result.isWin) {
        SendEvent<RefreshViewEvent>();
        SendEvent(DungeonFailEvent{.dungeonId = GetDungeonId(), .isEnqueue = true});
    }
}

void LiuDaoAdventure::ExitDungeon(int index) {
    const std::vector<EquipPtr> found = TakeEquips();
    if (index > 0) {
        GetSystem<ItemSystem>()->AddEquipToPackage(found);
    } else if (index == ExitByEscape) {
        // Rounds down: of five pieces two are kept, and a single piece is lost.
        const int half = static_cast<int>(found.size() / 2);
        GetSystem<ItemSystem>()->AddEquipToPackage(RandomHelper::SampleSize(found, half));
    }
}

} // namespace Qingya::GameLogic
