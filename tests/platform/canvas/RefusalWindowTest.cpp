/*
 * Drives a RefusalWindow through Qt's own mouse and key events and reads back whether it is still
 * open. Where no usable display exists, child processes check that the reason comes out on
 * standard error instead. The fixture starts the window system in this process, and its helpers
 * find the visible QWindow by its title and save pictures on request.
 */
#include "platform/canvas/RefusalWindow.h"

#include "support/driver/VirtualWindow.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

#include <cstdlib>

namespace Qingya {
namespace {

constexpr const char* Running = "青崖岁时记已经在运行，请先关闭另一个窗口。";

// Runs in a death test's child process, so the changed environment does not reach the parent.
// WAYLAND_DISPLAY is cleared as well, or Qt could find a desktop that the two arguments say
// nothing of. The exit code is set here, after Show has returned, so a crash inside Show cannot
// pass for a refusal.
void RefuseWith(const char* platform, const char* display) {
    unsetenv("WAYLAND_DISPLAY");
    platform ? setenv("QT_QPA_PLATFORM", platform, 1) : unsetenv("QT_QPA_PLATFORM");
    display ? setenv("DISPLAY", display, 1) : unsetenv("DISPLAY");
    RefusalWindow::Show(Running);
    std::exit(EXIT_FAILURE);
}

TEST(RefusalWindowDeathTest, WithoutADisplayTheReasonGoesToTheStandardErrorStreamAlone) {
    // A fresh process each, since this one may have its window system already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RefuseWith(nullptr, nullptr), testing::ExitedWithCode(EXIT_FAILURE), Running);
    EXPECT_EXIT(RefuseWith("xcb", ":97"), testing::ExitedWithCode(EXIT_FAILURE), Running)
        << "a display that does not answer";
    EXPECT_EXIT(RefuseWith("offscreen", nullptr), testing::ExitedWithCode(EXIT_FAILURE), Running)
        << "a display that nobody sees";
}

class RefusalWindowTest : public testing::Test {
protected:
    RefusalWindowTest() { Testing::StartWindowSystem(); }

    static QWindow& Shown() {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && window->title() == "青崖岁时记") {
                return *window;
            }
        }
        throw std::runtime_error("No window shows the refusal.");
    }

    // Without QINGYA_SHOTS in the environment nothing is written, and no expectation depends on
    // the pictures.
    static void Shot(const RefusalWindow& window, const std::string& name) {
        if (const char* folder = std::getenv("QINGYA_SHOTS")) {
            std::filesystem::create_directories(folder);
            window.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
        }
    }
};

TEST_F(RefusalWindowTest, ClosesWithItsButtonOrAKeyAndNothingElse) {
    const auto click = [](QWindow& window, Vec2 point) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(qRound(point.x), qRound(point.y)));
    };
    {
        RefusalWindow refusal(Running);
        Shot(refusal, "RefusalRunning");
        QWindow& window = Shown();
        EXPECT_LE(window.width(), 640);
        click(window, {20, 20});
        QTest::keyClick(&window, Qt::Key_A);
        EXPECT_TRUE(refusal.IsOpen());

        click(window, refusal.ButtonCentre());
        EXPECT_FALSE(refusal.IsOpen());
        refusal.Wait(); // returns at once
    }
    // Each key needs a window of its own, since the key before it has closed the last one.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const RefusalWindow refusal(Running);
        QTest::keyClick(&Shown(), key);
        EXPECT_FALSE(refusal.IsOpen()) << key;
    }
}

TEST_F(RefusalWindowTest, ALongReasonWrapsAndTheButtonStaysInside) {
    // The 120 letters have no space among them, so wrapping between words is not enough to keep
    // this path inside the window.
    const std::string folder = "/home/player/.local/share/" + std::string(120, 'q');
    const RefusalWindow refusal("无法写入存档目录 " + folder + "：Permission denied");
    Shot(refusal, "RefusalFolder");
    QWindow& window = Shown();
    const Vec2 button = refusal.ButtonCentre();
    EXPECT_LT(button.x, window.width());
    EXPECT_LT(button.y + 40, window.height());
    EXPECT_GT(window.height(), 300) << "the reason takes several lines";
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(qRound(button.x), qRound(button.y)));
    EXPECT_FALSE(refusal.IsOpen());
}

} // namespace
} // namespace Qingya
