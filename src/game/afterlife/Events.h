#pragma once

namespace Qingya::GameLogic {

// The rewards of a death have been taken after an ad: leave the afterlife.
struct ExitHeavenViewEvent {};

} // namespace Qingya::GameLogic
