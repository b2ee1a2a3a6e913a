#pragma once

#include "game/start/DravArchitecture.h"
#include "platform/core/Task.h"

namespace Qingya::GameLogic {

// The one object of the game's scene. It learns who is playing, loads the tables, brings the rules to life
// and opens the start screen in the loader's place. A failure is logged and ends it there; a damaged install,
// and tables that are damaged or that the rules cannot be set up from, are also shown to the player.
class GameStart final : public Component, public GameController {
public:
    static constexpr const char* SceneName = "GameStart";

    // Creates the scene's objects.
    static void BuildScene();

private:
    void Start() override;
    Task<> Run();

    // Tells the player what is damaged. They can only quit.
    static void RefuseDamagedInstall(const std::string& damaged);
    // Logs where the tables are damaged and tells the player.
    static void RefuseDamagedTables(std::string_view failed, const std::exception& failure);
    // Content read from an update that cannot start the game would fail every later start too, and installing
    // the game again would not help, as the player is told it would: the update lives in the data folder.
    static void DropUpdateInForce();
};

} // namespace Qingya::GameLogic
