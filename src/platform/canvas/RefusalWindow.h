#pragma once

#include "platform/core/Geometry.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Qingya {

// A small window of its own, in the game's look, that says why the game will not start and closes with its
// one button. A player who starts the game from the desktop has no terminal in which to read the reason.
class RefusalWindow {
public:
    // Prints the message on the standard error stream and, when there is a display to show it on, shows it
    // and waits until the player closes it. It makes the window system for itself, so it is for a process
    // that has none.
    static void Show(std::string_view message);

    // Shows at once. The process's window system must be running.
    explicit RefusalWindow(std::string_view message);
    ~RefusalWindow();

    // Returns when the player has closed it: with its button, Enter, Escape or the window's frame.
    void Wait();
    bool IsOpen() const;

    // The middle of its button, in the window's coordinates.
    Vec2 ButtonCentre() const;

    // Draws it into a picture, at twice its size.
    void SaveScreenshot(const std::filesystem::path& pngFile) const;

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace Qingya
