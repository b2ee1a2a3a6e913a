#pragma once

#include "platform/scene/SceneObject.h"
#include "support/driver/VirtualApplication.h"

#include <string>
#include <string_view>
#include <vector>

namespace Qingya::Testing {

// Starts the process's window system, offscreen, unless it is running already.
void StartWindowSystem();

// The game's window, offscreen, played the way a player would: with real pointer, key and input-method
// events, in the application's virtual time. An action throws std::runtime_error when a player could not have
// done it.
//
// A query is the end of an object's path ("Panel/BtnClose") or the whole of a text that it shows ("确定").
class VirtualWindow {
public:
    // The size is in pixels. After a restart of the application, call Open again.
    explicit VirtualWindow(VirtualApplication& application, Vec2 size = {540, 1080});
    void Open();
    void Resize(Vec2 size);

    // Looking. Only what is drawn within the window counts, even when it is covered; the frontmost comes
    // first.
    Handle<SceneObject> Find(std::string_view query);
    std::vector<Handle<SceneObject>> FindAll(std::string_view query);
    std::vector<std::string> Texts();             // without markup, back to front
    bool Shows(std::string_view words);           // within any of them
    std::vector<Handle<SceneObject>> Controls();  // the usable ones
    std::vector<Handle<SceneObject>> Tappable();  // those of them that nothing covers
    std::optional<Vec2> Aim(SceneObject& object); // a point at which a tap would reach it

    // Acting. Each steps a frame or two. Points and movements are in canvas units, y up.
    void Tap(std::string_view query);
    void Tap(Handle<SceneObject> object);
    void TapAt(Vec2 point);
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Drag(std::string_view query, Vec2 movement); // comes to rest before letting go
    void Wheel(std::string_view query, int notchesDown);
    void WheelAt(Vec2 point, int notchesDown, int notchesRight = 0);
    void Type(std::string_view text); // composed and committed by an input method
    void ReplaceText(std::string_view query, std::string_view text);
    void PressEnter();

    // A tap that steps no frame and lets the toolkit draw nothing, so that several fit into one frame.
    void Click(Vec2 point);

    // Drawing.
    void Draw(); // what has changed, now
    void SaveScreenshot(const std::filesystem::path& pngFile);

protected:
    VirtualApplication& _application;

private:
    Vec2 _size;
    Vec2 _pointer;
};

} // namespace Qingya::Testing
