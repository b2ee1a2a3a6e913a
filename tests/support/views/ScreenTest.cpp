/*
 * Brings a screen test to the point where start-up ends, with the local back end installed and the
 * views registered. A restart repeats those last steps after opening the window again.
 */
#include "support/views/ScreenTest.h"

#include "game/helpers/StaticHelper.h"
#include "services/local/LocalBackend.h"
#include "views/Registration.h"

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

} // namespace Qingya::Testing
