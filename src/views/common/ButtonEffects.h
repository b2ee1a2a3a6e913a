#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"

#include <string>

// What the kit's buttons attach to themselves.

namespace Qingya::View {

// The click sound, played wherever the press is released.
class ButtonAudioEffect final : public Component, public IPointerHandler {
public:
    std::string AudioKey = Setting("audioKey", "SFX/SE_button.mp3");

private:
    void OnPointerUp(const PointerEvent&) override;
};

// Shrinks the button a little while it is held.
class ButtonEffect final : public Component, public IPointerHandler {
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }
    void Release();
    void ScaleTo(float scale) const;

    Tween _shrinking;
    bool _held = false;
};

QINGYA_COMPONENT(ButtonAudioEffect);
QINGYA_COMPONENT(ButtonEffect);

} // namespace Qingya::View
