#include "app/Game.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Template.h"
#include "platform/scene/Scenes.h"

namespace Qingya {

void StartGame() {
    Scenes& scenes = Global<Scenes>();
    scenes.Register("Loader", [] {
        if (const auto screen = Assets().LoadNow<Template>("Loader")) {
            screen->Instantiate();
        }
    });
    scenes.Load("Loader");
}

} // namespace Qingya
