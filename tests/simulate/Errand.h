#pragma once

#include "simulate/Game.h"

namespace Qingya::Simulation {

// One thing that a player can do with the free part of a year.
struct Errand {
    enum class Kind { Travel, Talk, Story, Tribulation, Dig, Explore, Sweep };

    Kind What{};
    int Id = 0; // of the building, partner, opening step or dungeon
    int Energy = 0;
    int Stones = 0;
    int Times = 1; // how often it can still be done this year
};

// What a building offers that the player could pay for now.
std::vector<Errand> ErrandsAt(int buildingId);
// The same where the player stands, and the journeys from there.
std::vector<Errand> OpenErrands();

} // namespace Qingya::Simulation
