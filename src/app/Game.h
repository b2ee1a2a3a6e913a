#pragma once

namespace Qingya {

// Registers the game's scenes with the running Application and loads the first. The window must be open.
void StartGame();

} // namespace Qingya
