/*
 * Brings the game up in a fixed order, ending with the load of the loader scene.
 */
#include "app/Game.h"

#include "framework/frame/PersistentManager.h"
#include "framework/manager/SpriteAtlasBindingManager.h"
#include "game/start/GameStart.h"
#include "platform/scene/Scenes.h"
#include "services/loader/Loader.h"
#include "services/local/LocalBackend.h"
#include "services/platform/PluginBridgeService.h"
#include "views/Registration.h"

namespace Qingya {

void StartGame() {
    // Comes first, so that the local back end is in place before any later step can send a
    // request.
    Services::LocalBackend::Install();

    Velk::PersistentManager::OnInitialized();
    Velk::SpriteAtlasBindingManager::OnInitialized();

    View::RegisterViews();

    Scenes& scenes = Global<Scenes>();
    // Both scenes are registered by name before the load below asks for one by its name.
    scenes.Register(Services::Loader::SceneName, &Services::Loader::BuildScene);
    scenes.Register(GameLogic::GameStart::SceneName, &GameLogic::GameStart::BuildScene);
    scenes.Load(Services::Loader::SceneName);
    Services::PluginBridgeService::OnAfterSceneLoad();
}

} // namespace Qingya
