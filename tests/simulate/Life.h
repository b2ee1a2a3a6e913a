#pragma once

#include "simulate/Player.h"
#include "simulate/Report.h"

namespace Qingya::Simulation {

// Raised where a person at the screens could not have gone on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One life, from its first year to its rewards. It stands in for the screens: it sends their commands in
// their order, answers the events that they answer, and asks the player wherever they would.
class Life {
public:
    // The world must have been created.
    Life(Player& player, Report& report);
    ~Life();

    // Answers the ending, or nothing after a death.
    std::optional<cfg::EndPlotType> Live();

private:
    template <class Event>
    void On(Action<const Event&> handler);
    void Listen();

    // The year.
    void LiveYear();
    void Run(const Errand& errand);
    void Tell(const IPlotNode* step, auto next, auto select);
    void HearWorldStories();
    void Talk(int partnerId);
    void PlayStory(int plotId);
    void FaceTribulation();
    void Dig();

    // Dungeons.
    void FaceDemon();
    void Explore(int dungeonId);
    void Fight();
    void NoteParty(int dungeonId);

    // Pop-ups. Each one that closes lets the next open.
    void Queue(Action<> popup);
    void ChooseTechnique(const std::vector<Skill>& offer);

    // The end.
    cfg::EndPlotType ReadEnding();
    void Judge(bool isCompleted);

    Player& _player;
    Report& _report;
    std::vector<Velk::UnregisterPtr> _listeners;

    // What the last command has asked of the screens.
    std::vector<Skill> _redrawn;
    std::optional<int> _teleport;
    cfg::ThunderAreaType _strike{};
    bool _isBattleDue = false;
    bool _isDead = false;
    bool _isCompleted = false;
};

} // namespace Qingya::Simulation
