/*
 * Checks nested pausing through the time scale, and a coroutine that waits for the network. The
 * pause test shares one StaticHelper instance across its calls, so the order and number of its
 * calls matter.
 */
#include "game/helpers/StaticHelper.h"

#include "platform/web/WebTransport.h"
#include "support/platform/TestApplication.h"

#include <gmock/gmock.h>

namespace Qingya::GameLogic {
namespace {

TEST(StaticHelper, PausesNest) {
    Testing::TestApplication app;
    const auto scaleAfter = [](bool pause) {
        StaticHelper::Instance().SetPause(pause);
        return App().Time().Scale;
    };
    EXPECT_EQ(scaleAfter(true), 0);
    App().SetTimeScale(2);
    EXPECT_EQ(scaleAfter(true), 0);
    // One pause of two is still open, so time stays stopped.
    EXPECT_EQ(scaleAfter(false), 0);
    App().SetTimeScale(1);
    // A pause within a pause stops a scale of 2, as above, but leaves a scale of 1 running.
    EXPECT_EQ(scaleAfter(true), 1);
    EXPECT_EQ(scaleAfter(false), 1);
    EXPECT_EQ(scaleAfter(false), 1);
    EXPECT_TRUE(app.TakeErrors().empty());

    // Three pauses have met three resumes by now. A fourth resume changes nothing and logs one
    // error.
    EXPECT_EQ(scaleAfter(false), 1);
    EXPECT_EQ(app.TakeErrors().size(), 1U);
}

TEST(StaticHelper, WaitsForTheNetworkAndOneFrameMore) {
    // Stands in for the network: it starts no transfers, and its State can be switched while the
    // application runs because the test keeps its own pointer to it.
    struct Cable final : WebTransport {
        std::shared_ptr<WebTransfer> Start(const WebRequest&) override { return nullptr; }
        NetworkReachability Reachability() override { return State; }
        NetworkReachability State = NetworkReachability::NotReachable;
    };
    const auto cable = std::make_shared<Cable>();
    ApplicationSettings settings;
    settings.Web = cable;
    Testing::TestApplication app(settings);

    const auto waiting = Spawn(App(), StaticHelper::checkNetCan());
    app.Advance(5);
    cable->State = NetworkReachability::ViaCarrierData;
    app.Step();
    // The first step after the switch does not finish the wait; the second does.
    EXPECT_FALSE(waiting.IsDone());
    app.Step();
    EXPECT_TRUE(waiting.IsDone());
}

} // namespace
} // namespace Qingya::GameLogic
