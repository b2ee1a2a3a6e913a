#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Screen.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>

namespace Qingya::View {

// A number that bursts out below its anchor, floats up past it, fades and removes itself.
class ShootText final : public Component {
    static constexpr float BurstSeconds = 0.18F;
    static constexpr float LifeSeconds = 1;
    static constexpr float FadeSeconds = 0.3F;
    static constexpr Vec2 Origin{0, -110};
    static constexpr float EdgeMargin = 40; // With room for the sign in front.

    // Numbers that follow one another from one anchor fan out, so that each can be read.
    static constexpr std::array<Vec2, 5> Destinations{
        {{0, 20}, {-80, -60}, {70, -140}, {80, 96}, {-60, -220}}};

    void Start() override {
        const Handle<SceneObject> number = &Object();
        const Vec2 destination = WithinScreen(
            Destinations[static_cast<std::size_t>(number->SiblingIndex()) % Destinations.size()]);
        number->SetLocalPosition(WithinScreen(Origin));
        number->SetScale(Setting("burst", 1.6F));
        Tweens::Scale(number, 1, BurstSeconds);
        Tweens::Move(number, destination, LifeSeconds).SetEase(Easing::OutExpo);
        Tweens::Sequence(number)
            .AppendInterval(LifeSeconds - FadeSeconds)
            .Append(Tweens::Fade(Bind<CanvasGroup>(), 0, FadeSeconds));
        number->Destroy(LifeSeconds);
    }

    // A long number over an outer slot moves inwards rather than be cut off.
    Vec2 WithinScreen(Vec2 offset) const {
        const float anchor = Object().Parent()->WorldPosition().x;
        const float reach = Object().Width() / 2 + EdgeMargin;
        return {std::max(std::min(anchor + offset.x, Screen::CanvasSize().x - reach), reach) - anchor,
                offset.y};
    }
};

QINGYA_COMPONENT(ShootText);

} // namespace Qingya::View
