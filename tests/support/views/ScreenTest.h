#pragma once

#include "support/game/GameTest.h"
#include "support/platform/TestWindow.h"
#include "views/common/GameView.h"

namespace Qingya::Testing {

// The screens over the shipped tables and content, in an offscreen window. It starts where the start-up
// ends, with no screen open and no life begun.
class ScreenTest : public GameTest {
protected:
    void SetUp() override;

    // Quits and starts again over the same saves.
    void RestartWithWindow();

    // Opens a screen and lets it show and settle.
    template <class T, class... Param>
    std::shared_ptr<T> Open(Param... param) {
        const auto view = app.Await(Velk::UI().OpenView<T>(std::move(param)...));
        Settle();
        return std::static_pointer_cast<T>(view);
    }
    template <class T>
    static bool IsOpen() {
        return Velk::UI().GetSingletonView<T>() != nullptr;
    }

    // Taps, and waits for what opens.
    void Tap(std::string_view query);
    void Settle() { app.Advance(0.6F); }

    void Shot(const std::string& name) { window.Shot(name); }

    TestWindow window{app};
};

} // namespace Qingya::Testing
