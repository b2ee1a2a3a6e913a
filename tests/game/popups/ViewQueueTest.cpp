/*
 * Tests that popups wait in a queue and that each closing event opens the next one.
 */
#include "game/popups/TemporaryViewDataModel.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;

using ViewQueue = GameTest;

TEST_F(ViewQueue, EachClosingReleasesOnePopupInOrder) {
    Start();
    auto& queue = Model<TemporaryViewDataModel>();
    const auto close = [] { Game().SendEvent<OpenNextViewEvent>(); };
    std::string opened;
    close();
    queue.EnViewQueue([&] { opened += 'a'; });
    queue.EnViewQueue([&] {
        opened += 'b';
        queue.EnViewQueue([&] { opened += 'd'; });
        close(); // It has nothing to show, and passes its turn on.
    });
    queue.EnViewQueue([&] { opened += 'c'; });

    // The closing sent before anything was queued is not saved up, so "a" still waits. Opening b
    // also releases c, and d, queued meanwhile, comes last.
    for (const char* expected : {"", "a", "abc", "abcd", "abcd"}) {
        EXPECT_EQ(opened, expected);
        close();
    }
}

} // namespace
} // namespace Qingya::Testing
