#pragma once

#include "game/guidance/NewComerModel.h"
#include "game/guidance/NewComerSystem.h"

namespace Qingya::GameLogic {

// A story has ended and the main screen is in front.
class MainViewGuidanceCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<NewComerSystem>()->EnterMainView(); }
};

// A dungeon has been entered.
class DungeonGuidanceCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<NewComerSystem>()->EnterDungeon(); }
};

class GuidedCompletionCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetModel<NewComerModel>()->GuidedCompletion(); }
};

class NewComerCommands final : public Velk::AbstractCommand {
    void OnExecute() override {}
};

} // namespace Qingya::GameLogic
