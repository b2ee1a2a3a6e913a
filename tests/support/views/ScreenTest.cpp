#include "support/views/ScreenTest.h"

#include "game/helpers/StaticHelper.h"
#include "services/local/LocalBackend.h"
#include "views/Registration.h"

#include <cstdlib>

namespace Qingya::Testing {
namespace {

void FinishStartUp() {
    GameLogic::StaticHelper::Instance().BFreeAD = true;
    Services::LocalBackend::Install();
    View::RegisterViews();
}

} // namespace

void ScreenTest::SetUp() {
    Start(ShippedSources());
    FinishStartUp();
}

void ScreenTest::RestartWithWindow() {
    Restart();
    window.Open();
    FinishStartUp();
}

void ScreenTest::Tap(std::string_view query) {
    window.Tap(query);
    Settle();
}

void ScreenTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("QINGYA_SHOTS")) {
        std::filesystem::create_directories(folder);
        window.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

} // namespace Qingya::Testing
