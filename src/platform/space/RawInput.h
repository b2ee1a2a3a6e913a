#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Handle.h"

#include <array>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace Qingya {

enum class Key { W, A, S, D, Q, E, Up, Left, Down, Right, Shift };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 Position;
    Vec2 Delta;
    TouchPhase Phase = TouchPhase::Began;
};

// The devices as they are in this frame, in screen pixels, for components that poll instead of taking
// taps. Reach it with Global<RawInput>(); the window reports to it from then on.
class RawInput final : public Tracked {
public:
    struct MouseButton {
        bool Held = false;
        bool WentDown = false;
        bool WentUp = false;
    };

    RawInput();

    // "Horizontal", "Vertical", "Mouse X", "Mouse Y" or "Mouse ScrollWheel".
    float Axis(std::string_view name) const;
    bool IsHeld(Key key) const { return HeldKeys.contains(key); }

    std::array<MouseButton, 3> Buttons; // left, right, middle
    Vec2 MousePosition;
    Vec2 MouseDelta;
    float WheelNotches = 0;
    std::set<Key> HeldKeys;
    std::vector<Touch> Touches;

private:
    void EndFrame();

    std::shared_ptr<void> _listener;
};

} // namespace Qingya
