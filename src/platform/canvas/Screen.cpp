/*
 * Keeps the screen's measurements in one shared ScreenState and converts between pixels and canvas
 * units, working out the scale anew on each call so that it follows every change.
 */
#include "platform/canvas/Screen.h"

#include "platform/canvas/quick/Stage.h"
#include "platform/core/Application.h"

#include <algorithm>

namespace Qingya::Screen {
namespace {

struct ScreenState {
    Vec2 reference{1080, 2160};
    Vec2 size = reference;
    Rect safeArea{0, 0, size.x, size.y};
    Orientation orientation = Orientation::Unknown;
};

} // namespace

Vec2 Size() {
    return Global<ScreenState>().size;
}

Rect SafeArea() {
    return Global<ScreenState>().safeArea;
}

Orientation DeviceOrientation() {
    return Global<ScreenState>().orientation;
}

Vec2 CanvasSize() {
    return Size() / ScaleFactor();
}

float ScaleFactor() {
    const auto& state = Global<ScreenState>();
    // The smaller ratio wins: 1440 x 2160 pixels against 1080 x 2160 gives min(1.33, 1) = 1, so
    // the canvas is 1440 x 2160.
    return std::min(state.size.x / state.reference.x, state.size.y / state.reference.y);
}

void SetReferenceResolution(Vec2 resolution) {
    // At least 1 each way, since ScaleFactor divides by these.
    Global<ScreenState>().reference = {std::max(resolution.x, 1.0F), std::max(resolution.y, 1.0F)};
    if (Stage* stage = Stage::Current()) {
        stage->FitCanvas();
    }
}

Vec2 ToWorld(Vec2 screenPoint) {
    return screenPoint / ScaleFactor();
}

Vec2 FromWorld(Vec2 worldPoint) {
    return worldPoint * ScaleFactor();
}

void Resize(Vec2 size) {
    Global<ScreenState>().size = {std::max(size.x, 1.0F), std::max(size.y, 1.0F)};
    // This drops any safe area set earlier, so call SetSafeArea after Resize.
    SetSafeArea({0, 0, Size().x, Size().y});
}

void SetSafeArea(Rect area) {
    Global<ScreenState>().safeArea = area;
}

void SetDeviceOrientation(Orientation orientation) {
    Global<ScreenState>().orientation = orientation;
}

} // namespace Qingya::Screen
