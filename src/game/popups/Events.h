#pragma once

namespace Qingya::GameLogic {

// The pop-up in front has closed, so the next one may open.
struct OpenNextViewEvent {};

// Close every open common dialog.
struct ExitComWindowViewEvent {};

} // namespace Qingya::GameLogic
