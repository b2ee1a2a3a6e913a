/*
 * Runs timed changes on scene objects. A factory in Tweens hands TweenRunner a target, a duration
 * and a function that starts the change; the runner owns the resulting TweenState, and the Tween
 * given back refers to it weakly. In each Animation phase Advance moves the running states on, and
 * MoveTo applies the eased share of the change. Adding a tween to a sequence takes it from the
 * runner, and from then on the sequence moves it. States that are over, or whose target is gone,
 * are dropped at the end of Advance.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Application.h"

#include <algorithm>
#include <vector>

namespace Qingya {

struct Detail::TweenState {
    // Times are in seconds from the start of the sequence, which owns the child.
    struct Step {
        float Start;
        float End;
        std::shared_ptr<TweenState> Child;
    };

    bool IsActive() const { return !Over && Target; }
    void Finish() { MoveTo(Duration); }

    // Takes the time since the tween's own start, not the time since the last frame. With OutQuad,
    // 1 second into 2 applies a share of 0.75.
    void MoveTo(float time) {
        if (!IsActive()) {
            return;
        }
        // A duration of 0 ends at once, so the division below never sees it.
        const bool ends = time >= Duration;
        Elapsed = time;
        if (Begin) {
            // Begin is emptied as it runs, so the starting value is read once, at the first move.
            // A later step of a sequence thus starts from what the earlier ones left.
            Apply = std::exchange(Begin, {})();
        }
        Apply(ends ? 1 : Eased(Curve, time / Duration));
        // By index and by value: a step's completion may add steps or kill the sequence.
        for (std::size_t index = 0; index < Steps.size() && IsActive(); ++index) {
            const Step step = Steps[index];
            // Steps follow the plain time, not the sequence's easing. With steps from 0 to 1 and
            // from 1 to 3, a time of 1.5 finishes the first and moves the second to 0.5. A long
            // frame still finishes steps it skipped over, and a finished child ignores further
            // calls.
            if (time >= step.End) {
                step.Child->Finish();
            } else if (time >= step.Start) {
                step.Child->MoveTo(time - step.Start);
            }
        }
        if (ends && IsActive()) {
            // Set before the call, so that a completion that kills this tween with complete does
            // not run it again.
            Over = true;
            Completed();
        }
    }

    Handle<SceneObject> Target;
    float Duration = 0;
    // Reads the starting value and gives what applies an eased share of the change.
    Delegate<Action<float>()> Begin;
    Action<float> Apply;
    Action<> Completed;
    std::vector<Step> Steps;
    Easing Curve = Easing::OutQuad;
    float Elapsed = 0;
    // RealTime and Paused are read by Advance alone. For a step in a sequence, those of the
    // sequence count instead.
    bool RealTime = false;
    bool Paused = false;
    bool Over = false;
};

namespace {

using Detail::TweenState;

class TweenRunner final : public Tracked {
public:
    TweenRunner() { App().OnFrame(FramePhase::Animation).Add({this, &TweenRunner::Advance}); }

    Tween Start(Handle<SceneObject> target, float seconds, Delegate<Action<float>()> begin) {
        _running.push_back(
            std::make_shared<TweenState>(TweenState{target, std::max(seconds, 0.0F), std::move(begin)}));
        return Tween(_running.back());
    }

    // The caller must hold its own pointer, since the runner lets go of the state here. Of no
    // longer finds the step, so pausing or killing by target reaches it through its sequence.
    void HandOver(const std::shared_ptr<TweenState>& step) { std::erase(_running, step); }

    std::vector<Tween> Of(Handle<SceneObject> target) const {
        std::vector<Tween> tweens;
        for (const auto& tween : _running) {
            if (tween->Target == target) {
                tweens.emplace_back(tween);
            }
        }
        return tweens;
    }

private:
    void Advance() {
        const FrameTime& time = App().Time();
        // Completions may start tweens or hand them over, which changes _running, so the loop
        // walks a copy. A tween started meanwhile first moves in the next frame.
        for (const auto& tween : std::vector(_running)) {
            try {
                if (!tween->Paused) {
                    tween->MoveTo(tween->Elapsed + (tween->RealTime ? time.RealDelta : time.Delta));
                }
            } catch (...) {
                // A tween that throws is ended, so it fails once and the others go on.
                tween->Over = true;
                Log::Exception(std::current_exception());
            }
        }
        std::erase_if(_running, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::shared_ptr<TweenState>> _running;
};

template <class T>
Tween TweenProperty(Handle<SceneObject> target, Delegate<T()> read, T to, float seconds, Action<T> write) {
    return Global<TweenRunner>().Start(target, seconds, [=]() -> Action<float> {
        // The end writes the target value itself, free of any rounding in Lerp.
        return [from = read(), to, write](float share) { write(share == 1 ? to : Lerp(from, to, share)); };
    });
}

template <class T>
Tween PunchProperty(Handle<SceneObject> target, Delegate<T()> read, T amount, float seconds,
                    Action<T> write) {
    constexpr float Peak = 1.0F / 3;
    const auto begin = [=]() -> Action<float> {
        return [rest = read(), amount, write](float share) {
            // The swing rises to the full amount in the first third and falls back in the rest: a
            // share of 1/6 gives 0.75, 1/3 gives 1, 2/3 gives 0.25 and 1 gives 0.
            const float swing = share < Peak ? Eased(Easing::OutQuad, share / Peak)
                                             : 1 - Eased(Easing::OutQuad, (share - Peak) / (1 - Peak));
            write(rest + amount * swing);
        };
    };
    // The swing has its own easing, and the default OutQuad on top would shift its peak.
    return Global<TweenRunner>().Start(target, seconds, begin).SetEase(Easing::Linear);
}

Tween MoveAlong(Handle<SceneObject> target, float Vec2::*axis, float to, float seconds) {
    const auto write = [target, axis](float value) {
        // Reading the position afresh at each write leaves the other axis alone, so MoveX and
        // MoveY can run together.
        Vec2 position = target->LocalPosition();
        position.*axis = value;
        target->SetLocalPosition(position);
    };
    return Tweens::To(
        target, [target, axis] { return target->LocalPosition().*axis; }, to, seconds, write);
}

Action<Vec2> ScaleWriter(Handle<SceneObject> target) {
    return [target](Vec2 scale) { target->SetScale(scale); };
}

template <class T>
void SetTweenField(const std::weak_ptr<TweenState>& tween, T TweenState::*field, T value) {
    // A tween that no longer exists is passed over, so an old Tween can still be used.
    if (const auto state = tween.lock()) {
        (*state).*field = std::move(value);
    }
}

void AddStep(const std::shared_ptr<TweenState>& sequence, const std::shared_ptr<TweenState>& step,
             bool join) {
    if (!sequence || !step) {
        return;
    }
    Global<TweenRunner>().HandOver(step);
    // A joined step starts with the last one added, an appended one after the longest so far.
    // Append 1 second, join 2, append another: the starts are 0, 0 and 2. The end is fixed here,
    // so a nested sequence must have its own steps before it is added.
    const float start = join && !sequence->Steps.empty() ? sequence->Steps.back().Start : sequence->Duration;
    sequence->Steps.push_back({start, start + step->Duration, step});
    sequence->Duration = std::max(sequence->Duration, sequence->Steps.back().End);
}

} // namespace

Tween Tween::SetEase(Easing easing) const {
    SetTweenField(_state, &TweenState::Curve, easing);
    return *this;
}

Tween Tween::SetRealTime() const {
    SetTweenField(_state, &TweenState::RealTime, true);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    // This replaces an action set earlier.
    SetTweenField(_state, &TweenState::Completed, std::move(action));
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    AddStep(_state.lock(), step._state.lock(), false);
    return *this;
}

Tween Tween::Join(const Tween& step) const {
    AddStep(_state.lock(), step._state.lock(), true);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    const auto state = _state.lock();
    // The wait is a tween that changes nothing and takes up time in the sequence.
    return state ? Append(Global<TweenRunner>().Start(state->Target, seconds, {})) : *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Pause() const {
    SetTweenField(_state, &TweenState::Paused, true);
}

void Tween::Resume() const {
    SetTweenField(_state, &TweenState::Paused, false);
}

void Tween::Kill(bool complete) const {
    if (const auto state = _state.lock()) {
        if (complete) {
            // Finishing applies the end value, finishes the steps and runs the completion, even
            // when paused. Without it the object stays as it is and no completion runs.
            state->Finish();
        }
        state->Over = true;
    }
}

Tween Tweens::Value(Handle<SceneObject> target, float from, float to, float seconds, Action<float> apply) {
    return To(
        target, [from] { return from; }, to, seconds, std::move(apply));
}

Tween Tweens::To(Handle<SceneObject> target, Delegate<float()> read, float to, float seconds,
                 Action<float> apply) {
    return TweenProperty(target, std::move(read), to, seconds, std::move(apply));
}

Tween Tweens::Move(Handle<SceneObject> target, Vec2 to, float seconds) {
    return TweenProperty<Vec2>(target, {target.Get(), &Transform::LocalPosition}, to, seconds,
                               {target.Get(), &Transform::SetLocalPosition});
}

Tween Tweens::MoveX(Handle<SceneObject> target, float to, float seconds) {
    return MoveAlong(target, &Vec2::x, to, seconds);
}

Tween Tweens::MoveY(Handle<SceneObject> target, float to, float seconds) {
    return MoveAlong(target, &Vec2::y, to, seconds);
}

Tween Tweens::Scale(Handle<SceneObject> target, float to, float seconds) {
    return TweenProperty<Vec2>(target, {target.Get(), &Transform::Scale}, {to, to}, seconds,
                               ScaleWriter(target));
}

Tween Tweens::Rotate(Handle<SceneObject> target, float degrees, float seconds) {
    // Degrees change as plain numbers: from 10 to 350 the turn passes through 180, not through 0.
    return To(target, {target.Get(), &Transform::Rotation}, degrees, seconds,
              {target.Get(), &Transform::SetRotation});
}

Tween Tweens::PunchScale(Handle<SceneObject> target, float amount, float seconds) {
    return PunchProperty<Vec2>(target, {target.Get(), &Transform::Scale}, {amount, amount}, seconds,
                               ScaleWriter(target));
}

Tween Tweens::PunchRotation(Handle<SceneObject> target, float degrees, float seconds) {
    return PunchProperty<float>(target, {target.Get(), &Transform::Rotation}, degrees, seconds,
                                {target.Get(), &Transform::SetRotation});
}

Tween Tweens::Sequence(Handle<SceneObject> target) {
    // The duration starts at 0 and grows with each step, so steps must be added before the next
    // Advance, which would end an empty sequence.
    return Global<TweenRunner>().Start(target, 0, {});
}

void Tweens::Kill(Handle<SceneObject> target, bool complete) {
    // Of returns its own list, so completions may change the runner's meanwhile; tweens they start
    // are not killed.
    for (const Tween& tween : Global<TweenRunner>().Of(target)) {
        tween.Kill(complete);
    }
}

void Tweens::Pause(Handle<SceneObject> target) {
    std::ranges::for_each(Global<TweenRunner>().Of(target), &Tween::Pause);
}

void Tweens::Resume(Handle<SceneObject> target) {
    std::ranges::for_each(Global<TweenRunner>().Of(target), &Tween::Resume);
}

} // namespace Qingya
