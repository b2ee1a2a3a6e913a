#pragma once

#include "adventure/combat/CombatInfo.h"
#include "adventure/dungeon/IAdventure.h"
#include "simulate/Game.h"

namespace Qingya::Simulation {

class Dice;

// How the sensible player walks through one dungeon. It sees the cells in reach and nothing behind them, and
// judges an enemy by what the last battles cost.
class Pathfinder {
public:
    // Null when it is time to flee the tower.
    const AdventureNode* Pick(IAdventure& run, const std::vector<const AdventureNode*>& inReach, Dice& dice);
    bool LeavesByTeleport(IAdventure& run) const;
    void NoteBattle(FighterType enemy, int loss);

private:
    // How much the player wants to tap the cell; nothing for one to stay away from.
    std::optional<float> AppealInTower(IAdventure& run, const AdventureNode& cell) const;
    float AppealInSeal(IAdventure& run, const AdventureNode& cell, bool seesBoss) const;
    float ExpectedLoss(const AdventureNode& cell) const;

    float _commonLoss = 0; // what a common enemy takes of health and shield together
    bool _isLeaving = false;
};

} // namespace Qingya::Simulation
