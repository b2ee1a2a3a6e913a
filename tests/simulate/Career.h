#pragma once

#include "platform/core/Application.h"
#include "simulate/Player.h"
#include "simulate/Report.h"

namespace Qingya::Simulation {

// One installation of the game, with its saves in memory, and the lives that are played on it. It does what
// the screens between two lives do.
class Career {
public:
    Career(const ConfigFiles& tables, std::shared_ptr<RandomSource> rolls, Player& player, Report& report);

    // Short cuts to a late game.
    void UnlockDifficulty(int level);
    void GrantEveryUpgrade();

    // Spends the soul, chooses bloodlines, lives a life and reports it. False when it could not be finished,
    // which leaves the game in no state for another.
    bool PlayLife(int difficulty);

private:
    void ReadOpening();
    void BuyUpgrades();
    std::vector<int> ChooseBloodlines();

    Application _application;
    Player& _player;
    Report& _report;
};

} // namespace Qingya::Simulation
