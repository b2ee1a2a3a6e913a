/*
 * Keeps a control's interactable state in step with its template and lets a click through to
 * OnClick only while the control is usable.
 */
#include "platform/widgets/Button.h"

#include "platform/canvas/Canvas.h"

namespace Qingya {

Control::Control() {
    if (!Setting("raycastTarget", false) && _interactable) {
        Present("raycastTarget", true);
    }
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    Present("interactable", interactable);
}

// The walk starts at the object itself, and one CanvasGroup that is not interactable, at any
// height, is enough to refuse.
bool Control::IsUsable() const {
    for (Handle<SceneObject> object = &Object(); object; object = object->Parent()) {
        if (const auto group = object->GetComponent<CanvasGroup>(); group && !group->Interactable) {
            return false;
        }
    }
    return _interactable && IsActiveAndEnabled();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        OnClick();
    }
}

} // namespace Qingya
