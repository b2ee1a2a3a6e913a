#pragma once

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

namespace Qingya {

// One line of typed text, with input-method entry. The text is never markup.
class InputField final : public Component {
public:
    static constexpr bool IsWidget = true;
    InputField();

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused) { Present("wantsFocus", focused); }

    // Editing ends with Enter or Escape, with a press anywhere else, or when the field is hidden.
    CallbackList<std::string> OnValueChanged;
    CallbackList<std::string> OnEndEdit;

private:
    void OnDisable() override { SetFocused(false); }
    void Accept(const std::string& text);
    void ReadText() { Accept(Setting("text", "")); }
    void ReadFocus();

    std::string _text = Setting("text", "");
    bool _focused = false;
};

QINGYA_COMPONENT(InputField);

} // namespace Qingya
