#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace Qingya::GameLogic {

enum class FighterType { MainRole = 1, Partner = 2, Common = 3, Elite = 4, Boss = 5 };

// A fighter as the combat screen shows it.
struct FightObjectInfo {
    GameLogic::FighterType FighterType{};
    std::string Icon;
    int Index = 0;
    Vec2 MoveSlot; // Seconds waited, and seconds to wait.
    std::string Name;
    std::vector<int> skillIds;
    int Xinfa = 0;
};

// A side as the combat screen shows it. Each pool is its value and its maximum.
struct TeamInfo {
    std::vector<FightObjectInfo> FightObjects;
    Vec2 HP;
    Vec2 Shield;
};

// A snapshot of a battle.
struct CombatInfo {
    TeamInfo AttackerTeam;
    TeamInfo DefendTeam;
};

} // namespace Qingya::GameLogic
