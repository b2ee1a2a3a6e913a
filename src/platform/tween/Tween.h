#pragma once

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/tween/Easing.h"

#include <memory>

namespace Qingya {

namespace Detail {
struct TweenState;
}

// A change over time. It starts by itself in the next animation phase, from the value it finds then, eases
// with OutQuad in game time unless told otherwise, and lapses with its target. This is only a remote control:
// letting go of it changes nothing, and once the tween is over it does nothing.
//
//     Tweens::Scale(panel, 1, 0.5F).SetEase(Easing::OutBack).SetRealTime().OnComplete({this, &View::Opened});
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Easing easing) const;
    Tween SetRealTime() const;
    Tween OnComplete(Action<> action) const;

    // Building a sequence, which takes its steps over: they keep its time and stop with it. Append starts a
    // step when everything before it has ended, Join together with the step before it.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;

    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    // Completing jumps to the end and runs the completion first.
    void Kill(bool complete = false) const;

private:
    std::weak_ptr<Detail::TweenState> _state;
};

namespace Tweens {

// Calls back with a value that runs from one number to the other.
Tween Value(Handle<SceneObject> target, float from, float to, float seconds, Action<float> apply);
// The same, from whatever `read` gives when the tween starts.
Tween To(Handle<SceneObject> target, Delegate<float()> read, float to, float seconds, Action<float> apply);

// Local position, scale and rotation.
Tween Move(Handle<SceneObject> target, Vec2 to, float seconds);
Tween MoveX(Handle<SceneObject> target, float to, float seconds);
Tween MoveY(Handle<SceneObject> target, float to, float seconds);
Tween Scale(Handle<SceneObject> target, float to, float seconds);
Tween Rotate(Handle<SceneObject> target, float degrees, float seconds);

// One swing out by the amount and back to where it began.
Tween PunchScale(Handle<SceneObject> target, float amount, float seconds);
Tween PunchRotation(Handle<SceneObject> target, float degrees, float seconds);

// The alpha of a graphic or a canvas group.
template <class Widget>
Tween Fade(Handle<Widget> widget, float to, float seconds) {
    return To(&widget->Object(), {widget.Get(), &Widget::Alpha}, to, seconds,
              {widget.Get(), &Widget::SetAlpha});
}

Tween Sequence(Handle<SceneObject> target);

// Every tween and sequence of one object.
void Kill(Handle<SceneObject> target, bool complete = false);
void Pause(Handle<SceneObject> target);
void Resume(Handle<SceneObject> target);

} // namespace Tweens
} // namespace Qingya
