#pragma once

namespace Qingya::GameLogic {

// The battle team was saved.
struct SaveTeamToast {};

} // namespace Qingya::GameLogic
