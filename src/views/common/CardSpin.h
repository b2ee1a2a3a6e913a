#pragma once

#include "platform/tween/Tween.h"

namespace Qingya::View {

// Turns a card that has just been dealt once about its upright axis. `onTurn` hears each angle, in degrees.
inline Tween SpinCard(SceneObject& card, Action<float> onTurn = {}) {
    constexpr float Seconds = 1;
    return Tweens::Value(&card, 0, -360, Seconds, [&card, onTurn](float degrees) {
        card.SetFlip(degrees);
        onTurn(degrees);
    });
}

} // namespace Qingya::View
