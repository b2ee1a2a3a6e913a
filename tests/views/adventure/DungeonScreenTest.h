#pragma once

#include "adventure/combat/CombatInfo.h"
#include "adventure/dungeon/IAdventure.h"
#include "support/views/MainScreenTest.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Qingya::Testing {

// A life in which the player goes into dungeons. The hero is too strong to lose, unless a test takes that
// back.
class DungeonScreenTest : public MainScreenTest {
protected:
    static constexpr int BeastRealm = 101;
    static constexpr int HellRealm = 103;
    static constexpr int FirstDemon = 201;

    void SetUp() override;
    static void Boost(GameLogic::AttrType type, float amount);

    // Starts a run and opens its screen, as the building panels do.
    void Enter(int dungeonId);

    // The map. WalkUpTo takes the shortest way until such a cell is in reach, and answers that cell.
    Handle<SceneObject> CellOf(const GameLogic::AdventureNode& node);
    void TapCell(const GameLogic::AdventureNode& node);
    const GameLogic::AdventureNode& WalkUpTo(const std::type_info& elementClass);

    // Watches the battle until its result shows, and checks that the bars ended at the rules' values.
    void WatchBattle();
    // These also take whatever techniques are offered next.
    void ConfirmResult();
    void TakeCard(int index);

    // Videos take twelve seconds and end when the test says so.
    void RequireVideos();
    void EndVideo(bool isEarned);

    static bool Draws(const Handle<SceneObject>& object, std::string_view sprite);
    static bool IsPlaying(std::string_view music);

    std::shared_ptr<GameLogic::IAdventure> run;

private:
    void LearnTechniques();
    void Pass(const GameLogic::AdventureNode& node);

    GameLogic::CombatInfo _afterLastAction;
    Action<bool> _endVideo;
};

} // namespace Qingya::Testing
