/*
 * Gives loader tests a window and the steps to start the loader scene, either fresh or with an
 * agreement and a login already stored, and to wait until the game scene or a given text appears.
 */
#pragma once

#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "services/loader/Loader.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Testing {

// The loader's scene in a window, leading to an empty game scene.
class LoaderFixture : public testing::Test {
protected:
    // Both scenes are registered before loading, as the loader goes on to GameStart by name.
    static void Launch() {
        Global<Scenes>().Register("Loader", &Services::Loader::BuildScene);
        Global<Scenes>().Register("GameStart", [] {});
        Global<Scenes>().Load("Loader");
    }

    // As after an earlier launch.
    static void Agree() { Prefs().SetInt("Velk.Agreement", 1); }
    // Agreement and login are stored before the launch, so the loader finds them when its scene is
    // built.
    static void LaunchLoggedIn(const Services::LoaderInfo& login = {.userId = 42, .authId = ""}) {
        Agree();
        Services::Loader::SaveLoaderInfo(login);
        Launch();
    }

    static bool IsInGame() { return Global<Scenes>().IsLoaded("GameStart"); }
    bool GetsIntoGame() { return app.StepUntil(&IsInGame, 4); }
    bool ComesToShow(std::string_view words) {
        return app.StepUntil([&] { return window.Shows(words); }, 4);
    }

    TestApplication app;
    TestWindow window{app};
};

} // namespace Qingya::Testing
