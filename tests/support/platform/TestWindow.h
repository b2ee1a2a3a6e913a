#pragma once

#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"
#include "support/platform/TestApplication.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qingya::Testing {

// Starts the process's window system, offscreen, unless it is running already.
void StartWindowSystem();

// The game's window, offscreen, played the way a player would: with real pointer, key and input-method
// events, in the application's virtual time. A warning from the toolkit or a template is a logged error and
// so fails the test. An action throws std::runtime_error when a player could not have done it.
//
// A query is the end of an object's path ("Panel/BtnClose") or the whole of a text that it shows ("确定").
class TestWindow {
public:
    // The size is in pixels. After a restart of the application, call Open again.
    explicit TestWindow(TestApplication& application, Vec2 size = {540, 1080});
    void Open();
    void Resize(Vec2 size);

    // Instantiates a template at the top level: one of the game's, or one written in the test, after the
    // imports.
    Handle<SceneObject> Show(std::string_view key);
    Handle<SceneObject> ShowSource(std::string_view source);

    // Looking. Only what is drawn within the window counts, even when it is covered; the frontmost comes
    // first.
    Handle<SceneObject> Find(std::string_view query);
    std::vector<Handle<SceneObject>> FindAll(std::string_view query);
    std::vector<std::string> Texts();   // without markup, back to front
    bool Shows(std::string_view words); // within any of them
    std::vector<Handle<SceneObject>> Tappable();

    // Acting. Each steps a frame or two. Points and movements are in canvas units, y up.
    void Tap(std::string_view query);
    void Tap(Handle<SceneObject> object);
    void TapAt(Vec2 point);
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Drag(std::string_view query, Vec2 movement); // comes to rest before letting go
    void Wheel(std::string_view query, int notchesDown);
    void Type(std::string_view text); // composed and committed by an input method
    void ReplaceText(std::string_view query, std::string_view text);
    void PressEnter();

    // Drawing.
    void SaveScreenshot(const std::filesystem::path& pngFile);
    void Shot(const std::string& name); // <name>.png, if the environment's QINGYA_SHOTS names a folder
    Color ColorAt(Vec2 point);
    int FramesDrawnDuring(float seconds);

private:
    TestApplication& _application;
    Vec2 _size;
    Vec2 _pointer;
    TemporaryFolder _sources;
    int _sourceCount = 0;
};

} // namespace Qingya::Testing
