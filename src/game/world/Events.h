#pragma once

namespace Qingya::GameLogic {

// A new year has begun. It is saved once the handlers have run.
struct NextYearEvent {};

// The player wants to end the year with energy left: ask first.
struct IsEnterNextYearEvent {};

// The year has moved on to another WorldStage.
struct WorldStageChangeEvent {};

} // namespace Qingya::GameLogic
