#pragma once

#include "platform/core/Geometry.h"

// The screen, in pixels, and the canvas that is scaled to cover it. Both have their origin at the bottom
// left. The canvas is never smaller than the reference resolution: it expands along the screen's longer
// share.
namespace Qingya::Screen {

Vec2 Size();
Rect SafeArea();

// How the device is held. A desktop does not know.
enum class Orientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};
Orientation DeviceOrientation();

// Asks the desktop's screen saver, over the session bus, to leave the display lit for as long as this run
// wants it, and at most until the run ends. A desktop without a session bus or a screen saver decides for
// itself.
void KeepAwake(bool awake);

Vec2 CanvasSize();
float ScaleFactor(); // pixels to a canvas unit
void SetReferenceResolution(Vec2 resolution);

Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

// For the window. Without one the screen is 1080 x 2160, and all of it is safe.
void Resize(Vec2 size);
void SetSafeArea(Rect area);
void SetDeviceOrientation(Orientation orientation);

} // namespace Qingya::Screen
