#pragma once

#include "playthrough/Session.h"
#include "simulate/Dice.h"

namespace Qingya::Playthrough {

// Taps any control or any place, often twice in a frame and without waiting for anything to finish. Now and
// then it drags, types or restarts the game.
class RandomHand {
public:
    RandomHand(Session& session, std::uint64_t seed) : _session(session), _dice(seed) {}

    // Some input, and the frames after it.
    void Move();

private:
    Vec2 AnyPlace();
    Vec2 AnyControl();
    void TapAt(Vec2 point);
    void Drag();
    void Type();
    void Pause();

    Session& _session;
    Simulation::Dice _dice;
};

} // namespace Qingya::Playthrough
