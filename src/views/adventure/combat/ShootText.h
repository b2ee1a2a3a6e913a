#pragma once

#include "platform/canvas/Screen.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>

namespace Qingya::View {

// A number that bursts out below its anchor, floats up past it and fades. Then it waits, hidden, to be shot
// again: building a number afresh takes a good part of a frame, and a battle shoots them by the dozen.
class ShootText final : public Component {
public:
    // Shoots a faded number again, once it has its new text.
    void Replay() {
        SetActive(true);
        Play();
    }

    bool HasFaded() const { return !Object().ActiveSelf(); }

private:
    static constexpr float BurstSeconds = 0.18F;
    static constexpr float LifeSeconds = 1;
    static constexpr float FadeSeconds = 0.3F;
    static constexpr Vec2 Origin{0, -110};
    static constexpr float EdgeMargin = 40; // With room for the sign in front.

    // Numbers that follow one another from one anchor fan out, so that each can be read.
    static constexpr std::array<Vec2, 5> Destinations{
        {{0, 20}, {-80, -60}, {70, -140}, {80, 96}, {-60, -220}}};

    void Start() override { Play(); }

    void Play() {
        const Handle<SceneObject> number = &Object();
        Tweens::Kill(number);
        const Vec2 destination = WithinScreen(Destinations[ShownBefore() % Destinations.size()]);
        number->SetLocalPosition(WithinScreen(Origin));
        number->SetScale(Setting("burst", 1.6F));
        Show(1);
        Tweens::Scale(number, 1, BurstSeconds);
        Tweens::Move(number, destination, LifeSeconds).SetEase(Easing::OutExpo);
        Tweens::Sequence(number)
            .AppendInterval(LifeSeconds - FadeSeconds)
            .Append(Tweens::Value(number, 1, 0, FadeSeconds, {this, &ShootText::Show}))
            .OnComplete({this, &ShootText::Fade});
    }

    // The template fades the colours of what it draws rather than itself: the software renderer draws text
    // within a fading item many times slower than text in a fading colour.
    void Show(float strength) const { Present("strength", double{strength}); }
    void Fade() const { SetActive(false); }

    // The numbers from the same anchor still in flight, shot before this one.
    std::size_t ShownBefore() const {
        const auto siblings = Object().Parent()->Children();
        return static_cast<std::size_t>(
            std::ranges::count_if(siblings.begin(), siblings.begin() + Object().SiblingIndex(),
                                  [](const Handle<SceneObject>& sibling) { return sibling->ActiveSelf(); }));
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
