/*
 * Polls the raw input each update and turns buttons, then touches, into the same begin, move and
 * end callbacks.
 */
#pragma once

#include "platform/core/Application.h"
#include "platform/scene/Component.h"
#include "platform/space/RawInput.h"

namespace Qingya::Velk {

struct MouseFingerEvent {
    Vec2 position;
    // Not unique across the two sources: the first button and the first touch are both 0.
    int index = 0; // the mouse button, or the touch's place in the list
};

// Reports mouse buttons and touches alike.
class MouseFinger final : public Component {
public:
    CallbackList<MouseFingerEvent> onInputBegin;
    CallbackList<MouseFingerEvent> onInputMove;
    CallbackList<MouseFingerEvent> onInputEnd;

private:
    void Update() override {
        const RawInput& input = Global<RawInput>();
        for (int index = 0; const auto& button : input.Buttons) {
            // Held raises a move on each update, even if the pointer rests.
            Report({input.MousePosition, index++}, button.WentDown, button.Held, button.WentUp);
        }
        for (int index = 0; const Touch& touch : input.Touches) {
            const bool began = touch.Phase == TouchPhase::Began;
            // A new touch also raises a move, as a button does when it is pressed and held.
            Report({touch.Position, index++}, began, began || touch.Phase == TouchPhase::Moved,
                   touch.Phase == TouchPhase::Ended);
        }
    }

    // The separate tests let one update raise several callbacks, in the order begin, move, end.
    void Report(MouseFingerEvent event, bool began, bool moved, bool ended) const {
        if (began) {
            onInputBegin(event);
        }
        if (moved) {
            onInputMove(event);
        }
        if (ended) {
            onInputEnd(event);
        }
    }
};

} // namespace Qingya::Velk
