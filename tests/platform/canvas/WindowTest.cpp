#include "platform/canvas/Window.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Qingya {
namespace {

void ConnectToNoDisplay() {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("DISPLAY");
    const WindowSystem windowSystem;
}

TEST(WindowDeathTest, WithoutADisplayTheGameSaysSoAndDoesNotCrash) {
    // A fresh process, since this one may have its window system already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ConnectToNoDisplay(), testing::ExitedWithCode(EXIT_FAILURE), "需要图形桌面");
}

} // namespace
} // namespace Qingya
