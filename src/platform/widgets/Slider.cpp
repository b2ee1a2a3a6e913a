/*
 * Turns the pointer's place along the track into a value, for a press just as for a drag.
 * OnValueChanged hears only of a value that still differs after clamping.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>

namespace Qingya {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) {
        OnValueChanged(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    _value = value > 0 ? std::min(value, 1.0F) : 0;
    Present("value", double{_value});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsUsable()) {
        const Rect rect = Object().LocalRect();
        const float inset = Setting("inset", 0.0F);
        // With a width of 220 and an inset of 10, a pointer 60 from the left edge gives 50 / 200 =
        // 0.25.
        SetValue((Object().ToLocal(event.Position).x - rect.x - inset) / (rect.width - 2 * inset));
    }
}

} // namespace Qingya
