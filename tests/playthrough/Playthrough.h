#pragma once

#include "playthrough/Session.h"

namespace Qingya::Playthrough {

// Plays until that many lives have ended, or else until one has reached an ending, and begins the next.
void PlaySensibly(Session& session, std::uint64_t seed, std::optional<int> lives);

// Makes that many random taps. The sensible hand takes turns with the random one: it carries the game to
// where chance alone would never get, and shows that there is a way on from wherever chance has left it.
void PlayRandomly(Session& session, std::uint64_t seed, int taps);

} // namespace Qingya::Playthrough
