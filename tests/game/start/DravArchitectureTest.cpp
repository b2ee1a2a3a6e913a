/*
 * Registers a scene component as a utility and checks that the architecture returns that same
 * object and that its scene object is named after the type.
 */
#include "platform/scene/Scenes.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using GameArchitecture = GameTest;

struct WeatherVane final : Component, Velk::IUtility {};

TEST_F(GameArchitecture, AComponentCanServeAsAUtility) {
    Start();
    const WeatherVane& vane = Game().RegisterMonoUtility<WeatherVane>();
    EXPECT_EQ(Game().GetUtility<WeatherVane>(), &vane);
    EXPECT_EQ(Global<Scenes>().FindFirst<WeatherVane>()->Object().Name(), "WeatherVane");
}

} // namespace
} // namespace Qingya::Testing
