#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <optional>
#include <string_view>

class QGuiApplication;

namespace Qingya {

// The process's connection to the display. Make it before the Application and let it outlive it.
class WindowSystem {
public:
    WindowSystem();
    ~WindowSystem();

private:
    std::unique_ptr<QGuiApplication> _application;
};

// The game's window, which lasts as long as the Application. Templates need it; plain scene objects do not.
namespace Window {

// Portrait, and fitted to the display unless a size in pixels is given.
void Open(std::string_view title, std::optional<Vec2> size = {});
void SetIcon(std::string_view spriteKey);

// Steps the Application's frames in real time until it quits, the window is closed or the process is asked to
// end. A frame in which nothing changed draws nothing.
void Run();

} // namespace Window
} // namespace Qingya
