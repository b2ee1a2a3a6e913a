#pragma once

#include "playthrough/Finger.h"
#include "simulate/Dice.h"
#include "simulate/Pathfinder.h"
#include "simulate/Player.h"

namespace Qingya::Playthrough {

// Plays to win, and looks at every screen once on the way. The simulator's sensible player makes the plans;
// the hand carries them out with taps. Each move starts from the screen that is on top, so it can take over a
// game in any state.
class SensibleHand {
public:
    SensibleHand(Session& session, std::uint64_t seed);

    // A tap or two, or a frame of waiting.
    void Move();

    // Moves until the goal is reached. False, with the report's Stuck counted up, when the game stops getting
    // anywhere first.
    bool PlayUntil(const Delegate<bool()>& goal);
    // A number that changes with each year and each life.
    int Progress();

private:
    // Each answers whether it has tapped.
    bool Act();
    bool SeeSights(const std::string& screen);
    bool Fumble();

    // Between lives.
    bool OnLoader();
    bool OnStart();
    bool OnSettings();
    bool OnUpgrades();
    bool OnCreation();
    bool OnLifesEnd();

    // The year.
    bool OnMap();
    bool OnDialog();
    bool OnStory();
    bool OnBuilding();
    bool OnPlace();
    bool OnPlatform();
    bool OnTribulation();
    bool OnSecretGate();
    bool OnSecretPlace();
    const Simulation::Errand* Plan();
    bool Plans(Simulation::Errand::Kind kind);
    bool Accomplish(bool hasTapped);
    bool WantsToGiveUp();

    // The party.
    static bool PartyNeedsCare();
    bool OnSheet();
    bool OnTeam();
    bool OnTechniques();
    bool OnTreasures();

    // A dungeon.
    bool OnDungeon();
    bool OnBattle();
    bool OnBattleResult();

    Handle<SceneObject> Part(std::string_view name) const { return Named(_screen->ViewObject(), name); }

    Session& _session;
    Finger _finger;
    Simulation::Dice _dice;
    std::unique_ptr<Simulation::Player> _player;
    std::shared_ptr<Velk::UIView> _screen; // during a move
    double _latestTap = 0;

    int _plannedLife = -1;
    std::optional<Simulation::Errand> _errand;
    std::size_t _codesTried = 0;

    std::weak_ptr<GameLogic::IAdventure> _run;
    Simulation::Pathfinder _pathfinder;
    std::optional<int> _cell;
    int _revivals = 0;
    GameLogic::FighterType _enemy{};
    std::optional<std::pair<int, int>> _pools; // before the battle, and the lowest since
};

} // namespace Qingya::Playthrough
