/*
 * Checks two effects of starting the window system: a readable message and an orderly exit where
 * there is no display, and large blocks of memory that return to the system when freed.
 */
#include "platform/canvas/Window.h"

#include "support/Sanitizers.h"
#include "support/driver/VirtualWindow.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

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

TEST(WindowTest, ASpritesPixelsGoBackToTheSystemAsSoonAsTheyAreFreed) {
#if QINGYA_UNDER_ASAN
    GTEST_SKIP() << "The address sanitizer has an allocator of its own, which takes no advice.";
#endif
    Testing::StartWindowSystem();
    const std::size_t mappedBefore = mallinfo2().hblks;
    // These are 65,536 bytes, below glibc's default threshold of 128 KiB for mapping a block by
    // itself. The count of mapped blocks rises only if a lower threshold is already in force.
    auto pixels = std::make_unique<std::uint32_t[]>(std::size_t{128} * 128); // a sprite of 128 by 128
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
    pixels.reset();
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}

} // namespace
} // namespace Qingya
