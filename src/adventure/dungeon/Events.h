#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

class IAdventure;
struct Equip;

// The answer to every request to enter. No run means that it was refused.
struct EnterDungeonEvent {
    std::shared_ptr<IAdventure> Adventure;
};

// The run is over.
struct ExitDungeonEvent {};

// The answer to every request to sweep: the loot, not yet in the package. Empty when it was refused.
struct EquipRewardEvent {
    std::vector<std::shared_ptr<Equip>> Equips;
};

// The dungeon screen is in front again and takes up its music.
struct PlayDungeonViewAudioEvent {};

// The player is back from the afterlife.
struct HeavenBackEvent {};

// A cell was opened.
struct OpenDungeonNodeEvent {
    int Index = 0;
};

// The party's health, shield or move points have changed.
struct RefreshViewEvent {};

// A short message for the player.
struct ToastEvent {
    std::string Toast;
};

// The party has reached a teleport and may leave through it.
struct OpenTeleportEvent {
    int dungeonId = 0;
    int Index = 0;
};

// A box gave up its treasure.
struct TreasureRewardEvent {
    std::vector<int> Ids;
    bool NeedSelect = false;
};

// A battle is set up and waits for its screen.
struct StartCombatEvent {};

// The party is beaten. With `isEnqueue` the dialog waits behind the battle's result.
struct DungeonFailEvent {
    int dungeonId = 0;
    bool isEnqueue = true;
};

// A demon boss was beaten, so the year can go on.
struct DungeonTianMoWinEvent {
    int dungeonId = 0;
};

} // namespace Qingya::GameLogic
