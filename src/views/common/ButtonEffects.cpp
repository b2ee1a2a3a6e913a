/*
 * Gives buttons a click sound and a shrink on press, which Release undoes whether the pointer
 * lifts or the component is disabled.
 */
#include "views/common/ButtonEffects.h"

#include "framework/manager/audio/AudioManager.h"

#include <cmath>

namespace Qingya::View {

void ButtonAudioEffect::OnPointerUp(const PointerEvent&) {
    if (Velk::AudioManager* audio = Velk::AudioManager::Instance()) {
        audio->PlayOneShot(AudioKey);
    }
}

void ButtonEffect::OnPointerDown(const PointerEvent&) {
    // An object without a Control shrinks too; one whose control is unusable does not.
    if (const auto control = Object().GetComponent<Control>(); !control || control->IsUsable()) {
        _held = true;
        _shrinking = Tweens::Value(&Object(), 1, 0.9F, 0.1F, {this, &ButtonEffect::ScaleTo}).SetRealTime();
    }
}

void ButtonEffect::Release() {
    if (std::exchange(_held, false)) {
        // Killed first, or the tween could go on and overwrite the restored scale.
        _shrinking.Kill();
        ScaleTo(1);
    }
}

// At 0.9, a scale of (-1, 1) becomes (-0.9, 0.9).
void ButtonEffect::ScaleTo(float scale) const {
    // A mirrored button stays mirrored.
    Object().SetScale({std::copysign(scale, Object().Scale().x), std::copysign(scale, Object().Scale().y)});
}

} // namespace Qingya::View
