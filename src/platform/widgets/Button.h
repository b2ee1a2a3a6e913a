#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/core/Delegate.h"

namespace Qingya {

// What buttons, toggles and sliders share. The template draws the `pressed` and `interactable` states; a
// disabled component ignores taps without looking any different.
class Control : public Component, public IPointerHandler {
public:
    static constexpr bool IsWidget = true;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Whether a tap would do anything, given the groups above it too.
    bool IsUsable() const;

protected:
    Control();

    void OnPointerDown(const PointerEvent&) override { Present("pressed", IsUsable()); }
    void OnPointerUp(const PointerEvent&) override { Present("pressed", false); }
    void OnPointerExit(const PointerEvent&) override { Present("pressed", false); }
    void OnDisable() override { Present("pressed", false); }

private:
    bool _interactable = Setting("interactable", true);
};

// Calls OnClick when it is tapped while usable.
class Button final : public Control {
public:
    // OnClick.Set(...) replaces the earlier listeners.
    CallbackList<> OnClick;

private:
    void OnPointerClick(const PointerEvent&) override;
};

QINGYA_COMPONENT(Button);

} // namespace Qingya
