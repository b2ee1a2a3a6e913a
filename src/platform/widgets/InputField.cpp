/*
 * Mirrors the visual's text and editing state and tells listeners about real changes only.
 */
#include "platform/widgets/InputField.h"

namespace Qingya {

InputField::InputField() {
    Watch("text", {this, &InputField::ReadText});
    Watch("editing", {this, &InputField::ReadFocus});
}

void InputField::SetText(const std::string& text) {
    if (Object().GetVisual()) {
        Present("text", text); // It comes back through ReadText, cut to the field's length.
    } else {
        Accept(text);
    }
}

void InputField::Accept(const std::string& text) {
    // The new text is stored before the listeners run, so GetText already agrees with what they
    // receive.
    if (std::exchange(_text, text) != text) {
        OnValueChanged(_text);
    }
}

void InputField::ReadFocus() {
    const bool focused = Setting("editing", false);
    // Fires only when focus goes from true to false.
    if (std::exchange(_focused, focused) && !focused) {
        OnEndEdit(_text);
    }
}

} // namespace Qingya
