#pragma once

#include "platform/widgets/Button.h"

namespace Qingya {

// A switch. It belongs to the nearest ToggleGroup above it, if there is one.
class Toggle final : public Control {
public:
    // When one of a group goes on, the others go off and say so first.
    bool IsOn() const { return _on; }
    void SetIsOn(bool on) { Switch(on, true); }
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

    CallbackList<bool> OnValueChanged;

private:
    void OnPointerClick(const PointerEvent&) override;
    void Switch(bool on, bool notify);

    bool _on = Setting("isOn", false);
};

// Keeps at most one of the toggles below it on.
class ToggleGroup final : public Component {
public:
    std::vector<Handle<Toggle>> Toggles() const;

    // Whether a tap on the toggle that is on switches it off.
    bool AllowSwitchOff = Setting("allowSwitchOff", false);
};

QINGYA_COMPONENT(Toggle);
QINGYA_COMPONENT(ToggleGroup);

} // namespace Qingya
