#pragma once

#include "adventure/dungeon/AdventureBase.h"

namespace Qingya::GameLogic {

// A run through a six-realm dungeon. Steps cost move points, then health. The party keeps all its loot
// through a teleport, half of it by escaping and none after a defeat.
class LiuDaoAdventure final : public AdventureBase {
public:
    using AdventureBase::AdventureBase;

    void OnCombatEnd(CombatResultEvent& result) override;
    void ExitDungeon(int index) override;

private:
    TeamClass GetTeamClass() const override { return TeamClass::Common; }
    void OnMove() override;
};

} // namespace Qingya::GameLogic
