#pragma once

namespace Qingya {

// Starts the game in the running Application, whose window must be open: puts the local back end in front of
// its web transport, runs the start-up hooks, registers the screens and scenes, and loads the loader.
void StartGame();

} // namespace Qingya
