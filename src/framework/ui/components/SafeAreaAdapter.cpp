/*
 * Holds one safe area shared by the adapters and turns it into anchors, which are fractions of the
 * screen. Refresh compares the area, screen size and orientation with the last ones seen, and on a
 * change picks the paddings and calls ApplySafeArea.
 */
#include "framework/ui/components/SafeAreaAdapter.h"

#include "platform/core/Application.h"

namespace Qingya::Velk {
namespace {

struct SharedSafeArea {
    Rect Area;
    std::optional<Rect> OfScreen; // when Area was set
};

} // namespace

Rect SafeAreaAdapter::SafeArea() {
    const SharedSafeArea& shared = Global<SharedSafeArea>();
    // An area that was set counts only while the screen still reports the safe area stored beside
    // it. Before the first set OfScreen is empty, which equals no Rect, so the screen's own is
    // returned.
    return shared.OfScreen == Screen::SafeArea() ? shared.Area : Screen::SafeArea();
}

void SafeAreaAdapter::SetSafeArea(Rect area) {
    Global<SharedSafeArea>() = {area, Screen::SafeArea()};
}

void SafeAreaAdapter::Refresh() {
    const Screen::Orientation orientation = Screen::DeviceOrientation();
    // _lastOrientation starts empty, so the first call always gets through. A change to paddings
    // alone does not; call ApplySafeArea after one.
    if (SafeArea() == _lastSafeArea && Screen::Size() == _lastScreenSize && orientation == _lastOrientation) {
        return;
    }
    _lastScreenSize = Screen::Size();
    _lastOrientation = orientation;
    if (autoPadding) {
        using enum Screen::Orientation;
        const auto offWhen = [](bool held) {
            return held ? EdgeEvaluationMode::Off : EdgeEvaluationMode::On;
        };
        // Replaces all four modes, including those set by hand.
        paddings = {.left = offWhen(orientation == LandscapeRight),
                    .bottom = offWhen(orientation == Portrait || orientation == Unknown),
                    .top = offWhen(orientation == PortraitUpsideDown),
                    .right = offWhen(orientation == LandscapeLeft)};
    }
    ApplySafeArea(SafeArea());
}

void SafeAreaAdapter::ApplySafeArea(Rect rect) {
    _lastSafeArea = rect;
    const Vec2 screen = Screen::Size();
    // Keeps the divisions below from a zero screen size.
    if (screen.x < 1 || screen.y < 1) {
        return;
    }
    const auto anchor = [](EdgeEvaluationMode mode, float safe, float whole) {
        return mode == EdgeEvaluationMode::On ? safe : whole;
    };
    // With a screen 1000 wide and rect.x at 50, the left anchor is 0.05 when On and 0 when Off.
    const Vec2 min{anchor(paddings.left, rect.x / screen.x, 0),
                   anchor(paddings.bottom, rect.y / screen.y, 0)};
    const Vec2 max{anchor(paddings.right, rect.Max().x / screen.x, 1),
                   anchor(paddings.top, rect.Max().y / screen.y, 1)};
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) {
        Object().SetAnchors(min, max);
    }
}

} // namespace Qingya::Velk
