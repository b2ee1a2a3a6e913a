#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/tween/Tween.h"

#include <array>

namespace Qingya::View {

// A number that bursts out below its anchor, floats up past it, fades and removes itself.
class ShootText final : public Component {
    static constexpr float BurstSeconds = 0.18F;
    static constexpr float LifeSeconds = 1;
    static constexpr float FadeSeconds = 0.3F;
    static constexpr Vec2 Origin{0, -110};

    // Numbers that follow one another from one anchor fan out, so that each can be read.
    static constexpr std::array<Vec2, 5> Destinations{
        {{0, 40}, {-90, -30}, {90, -90}, {-70, -150}, {80, 90}}};

    void Start() override {
        const Handle<SceneObject> number = &Object();
        const Vec2 destination =
            Destinations[static_cast<std::size_t>(number->SiblingIndex()) % Destinations.size()];
        number->SetLocalPosition(Origin);
        number->SetScale(Setting("burst", 1.6F));
        Tweens::Scale(number, 1, BurstSeconds);
        Tweens::Move(number, destination, LifeSeconds).SetEase(Easing::OutExpo);
        Tweens::Sequence(number)
            .AppendInterval(LifeSeconds - FadeSeconds)
            .Append(Tweens::Fade(Bind<CanvasGroup>(), 0, FadeSeconds));
        number->Destroy(LifeSeconds);
    }
};

QINGYA_COMPONENT(ShootText);

} // namespace Qingya::View
