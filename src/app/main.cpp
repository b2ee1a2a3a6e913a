#include "app/Game.h"
#include "platform/audio/SoundDevice.h"
#include "platform/canvas/RefusalWindow.h"
#include "platform/canvas/Window.h"
#include "platform/core/Application.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/LogFile.h"
#include "platform/web/WebTransport.h"
#include "services/loader/DamagedInstall.h"
#include "services/loader/Loader.h"

#include <cstdlib>

int main() try {
    using namespace Qingya;

    const DataFolder dataFolder(DataFolder::DefaultPath());
    const WindowSystem windowSystem;
    Application application({.DataFolder = dataFolder.Path(), .Web = MakeNetworkTransport()});
    LogFile::Attach();
    // Before the window, which would stay dark for good over a loader that cannot be built.
    Services::Loader::CheckOwnFiles();
    // After the log, so that it holds what the speakers had to say.
    application.SetSoundDevice(OpenSpeakers());

    Window::Open("青崖岁时记");
    Window::SetIcon("WindowIcon");
    StartGame();
    Window::Run();
    return EXIT_SUCCESS;
} catch (const Qingya::DataFolderError& refusal) {
    // Started from the desktop, the player would otherwise see nothing happen.
    Qingya::RefusalWindow::Show(refusal.what());
    return EXIT_FAILURE;
} catch (const Qingya::Services::DamagedInstallError& refusal) {
    Qingya::RefusalWindow::Show(refusal.what());
    return EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
