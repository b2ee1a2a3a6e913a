#pragma once

#include "adventure/dungeon/AdventureBase.h"
#include "game/GameIds.h"

namespace Qingya::GameLogic {

// A run through a demon seal. Steps are free and no equipment is carried out. Beating the boss lets the
// year go on; losing any battle ends the life.
class TianMoAdventure final : public AdventureBase {
public:
    // The dungeon whose boss ends the game.
    static constexpr int TianMoJieSuId = DungeonIds::TianMoJieSu;

    using AdventureBase::AdventureBase;

    void OnCombatEnd(CombatResultEvent& result) override;
    void ExitDungeon(int /*index*/) override {}

private:
    TeamClass GetTeamClass() const override { return TeamClass::TianMo; }
    void OnMove() override {}

    void QueueVictory(int bossIndex);
    void QueueAfterlife();
};

} // namespace Qingya::GameLogic
