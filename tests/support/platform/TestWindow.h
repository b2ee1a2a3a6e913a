#pragma once

#include "platform/core/Color.h"
#include "support/driver/VirtualWindow.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Testing {

// A test's window, which can also show a single template and tell what was drawn. A warning from the toolkit
// or a template is a logged error and so fails the test.
class TestWindow : public VirtualWindow {
public:
    explicit TestWindow(VirtualApplication& application, Vec2 size = DefaultSize())
        : VirtualWindow(application, size) {}
    // 540 x 1080, unless the environment's QINGYA_WINDOW gives another, such as 608x1080.
    static Vec2 DefaultSize();

    // Instantiates a template at the top level: one of the game's, or one written in the test, after the
    // imports.
    Handle<SceneObject> Show(std::string_view key);
    Handle<SceneObject> ShowSource(std::string_view source);

    // Drawing.
    void Shot(const std::string& name); // <name>.png, if the environment's QINGYA_SHOTS names a folder
    Color ColorAt(Vec2 point);
    std::vector<Color> ColumnOfPixels(float x); // down the window, where the canvas's x is
    // Of the window's pixels as its frames have painted them, those a whole draw would show otherwise.
    int PixelsUnlikeAWholeDraw();
    int FramesDrawnDuring(float seconds);

private:
    TemporaryFolder _sources;
    int _sourceCount = 0;
};

} // namespace Qingya::Testing
