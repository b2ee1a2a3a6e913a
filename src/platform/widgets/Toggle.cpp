/*
 * Switches toggles and keeps a group to one that is on. Clicks and setters meet in Switch, which
 * stores the new state before any callback runs and does nothing when the state stays the same.
 */
#include "platform/widgets/Toggle.h"

namespace Qingya {

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto group = Object().GetComponentInParent<ToggleGroup>();
    if (IsUsable() && (!_on || !group || group->AllowSwitchOff)) {
        SetIsOn(!_on);
    }
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(_on, on) == on) {
        return;
    }
    Present("isOn", on);
    if (const auto group = Object().GetComponentInParent<ToggleGroup>(); group && on) {
        for (const auto& other : group->Toggles()) {
            if (other && other.Get() != this) {
                // Goes one level deep, since a toggle going off skips this loop.
                other->Switch(false, notify);
            }
        }
    }
    if (notify) {
        OnValueChanged(on);
    }
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = Object().GetComponentsInChildren<Toggle>(true);
    std::erase_if(toggles, [this](const Handle<Toggle>& toggle) {
        // The search below also finds toggles of nested groups, which belong to the nearer group.
        return toggle->Object().GetComponentInParent<ToggleGroup>().Get() != this;
    });
    return toggles;
}

} // namespace Qingya
