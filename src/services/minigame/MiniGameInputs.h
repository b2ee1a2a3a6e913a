#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/core/Log.h"
#include "platform/widgets/InputField.h"

// What connects an input field to a mini-game host's on-screen keyboard. No template carries one.

namespace Qingya::Services {

struct ByteMinigameEvent {
    std::string URL;
    Action<> CallBack;
};

class MiniGameInput : public Component, public IPointerHandler {
public:
    // Without a host there is no keyboard to listen to.
    void RegisterKeyboardEvents() const {}
    void UnregisterKeyboardEvents() const {}

    // That of its own object, unless it is given one before it starts.
    Handle<InputField> input;

    // How the keyboard is to be opened.
    std::string confirmType = "done";
    int maxInputLength = 100;
    bool multiple = false;
    bool confirmHold = false;

private:
    void Start() override {
        if (!input) {
            input = Object().GetComponent<InputField>();
        }
    }
};

class ByteDanceInput final : public MiniGameInput {
public:
    // From the keyboard. Its text reaches the field only while the field has the focus.
    void OnKeyboardInput(const std::string&) const {}
    void OnKeyboardComplete(const std::string& value) const { OnKeyboardConfirm(value); }
    void OnKeyboardConfirm(const std::string& value) const {
        if (input && input->IsFocused()) {
            input->SetText(value);
        }
    }
};

class WeChatInput final : public MiniGameInput {
private:
    void OnPointerClick(const PointerEvent&) override { Log::Info("OnPointerClick"); }
    void OnPointerExit(const PointerEvent&) override { Log::Info("OnPointerExit"); }
};

} // namespace Qingya::Services
