#pragma once

#include <vector>

namespace Qingya::GameLogic {

class MainRole;
class ResModel;

// The player stands at this building, or may enter it from anywhere: open its panel.
struct EnterBuildingEvent {
    int Id = 0;
};

// The building is somewhere else: ask whether to travel there.
struct IsEnterBuildingEvent {
    int Id = 0;
};

// The player has travelled. `Id` is not filled in; the model knows where to.
struct MoveBuildingEvent {
    int Id = 0;
};

// A journey was refused for lack of energy.
struct EnterDefeatEvent {};

// Open an ordinary sub-building.
struct EnterSubBuildingEvent {
    int BuildingId = 0;
    int SubBuildingId = 0;
};

// Open the ascension platform.
struct EnterSXTBuildingEvent {
    int BuildingId = 0;
    int SubBuildingId = 0;
};

// Open the entry of the secret place.
struct EnterMiJingEvent {
    int BuildingId = 0;
    int SubBuildingId = 0;
};

// Close the matching side screen.
struct ExitSubBuildingEvent {};
struct ExitShengXianTaiEvent {};
struct ExitMiJingBuildingEvent {};

// The main screen is in front again and takes up its music.
struct PlayMainViewBGMEvent {};

// The life is over: the main screen closes.
struct ExitMainViewEvent {};

// The party fell in a demon dungeon: open the afterlife.
struct OpenHeavenViewEvent {};

// Show the treasures that a boss left behind.
struct OpenDungeonTreasureViewEvent {
    bool IsTreasureNeedSelect = false;
    std::vector<int> TreasureIds;
};

// Redraw the buildings of the map.
struct RefreshBuildingEvent {};

// Redraw the role panel from these.
struct RefreshMainRoleInfoEvent {
    GameLogic::MainRole* MainRole = nullptr;
    GameLogic::ResModel* ResModel = nullptr;
};

} // namespace Qingya::GameLogic
