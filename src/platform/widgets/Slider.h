#pragma once

#include "platform/widgets/Button.h"

namespace Qingya {

// A value from 0 to 1: a Slider item, which the player drags, or a Bar item, which only shows it.
class Slider final : public Control, public IDragHandler {
public:
    // Clamped; 0/0 counts as 0.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    CallbackList<float> OnValueChanged;

private:
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

    float _value = Setting("value", 0.0F);
};

QINGYA_COMPONENT(Slider);

} // namespace Qingya
