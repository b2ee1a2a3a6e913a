/*
 * Runs detached coroutines on the main loop. Start ties a task to a chain and runs it to its first
 * wait; a frame wait then queues a sleeper, and ResumeDue wakes the sleepers whose frame, clock
 * and condition have come. Stopping a task or losing its owner only bars further resumption; the
 * frames are destroyed later, when none of them is on the call stack. Timers and LatestRequest are
 * built on Detach.
 */
#include "platform/core/Task.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Qingya {
namespace Detail {
namespace {

void Drop(TaskChain& chain) {
    chain.Stopped = true;
    // The handle is cleared before the frame goes, so a destructor that leads back here cannot
    // destroy it twice. The outermost frame holds the tasks it awaits, so the inner frames go with
    // it.
    if (const auto outermost = std::exchange(chain.Outermost, {})) {
        outermost.destroy();
    }
}

double ClockOf(const FrameWait& wait) {
    return wait.RealTime ? App().Time().RealNow : App().Time().Now;
}

} // namespace

void PromiseBase::unhandled_exception() {
    // With a caller, the failure waits for await_resume to rethrow it there; the outermost
    // coroutine has nobody to tell.
    if (Caller) {
        Failure = std::current_exception();
    } else {
        Log::Exception(std::current_exception());
    }
}

void Sleeper::Wake() const {
    const auto chain = Chain; // This sleeper may not survive the resumption.
    if (!chain->MayRun()) {
        return;
    }
    // While this count is above zero a frame of the chain is executing, and DropEnded leaves the
    // chain alone.
    ++chain->Resuming;
    Coroutine.resume();
    if (--chain->Resuming == 0 && chain->Outermost && chain->Outermost.done()) {
        Drop(*chain);
    }
}

void FrameWait::Enqueue(Sleeper sleeper) {
    Global<Scheduler>().Enqueue(std::move(sleeper), *this);
}

std::shared_ptr<TaskChain> Scheduler::Start(const Tracked& owner, Task<> task) {
    auto chain = std::make_shared<TaskChain>();
    // Must be set before the first run, since each wait finds its chain through the promise.
    task._coroutine.promise().Chain = chain.get();
    chain->Owner = owner.Life();
    chain->Outermost = std::exchange(task._coroutine, {});
    Sleeper{chain, chain->Outermost}.Wake();
    // A task that finished without waiting was already dropped by Wake.
    if (chain->Outermost) {
        _chains.push_back(chain);
    }
    return chain;
}

void Scheduler::Enqueue(Sleeper sleeper, FrameWait& wait) {
    // At frame 100 and time 5, a delay of 2 seconds is due from frame 101 on, once the clock
    // reaches 7.
    _waiting.push_back(
        {std::move(sleeper), &wait, App().Time().Frame + wait.Frames, ClockOf(wait) + wait.Seconds});
}

bool Scheduler::IsDue(const Waiting& waiting) {
    // Frame times are floats, so that sixty sixtieths fall just short of a second.
    constexpr double Rounding = 1e-5;
    FrameWait& wait = *waiting.Wait;
    if (App().Time().Frame < waiting.DueFrame || ClockOf(wait) + Rounding < waiting.DueTime) {
        return false;
    }
    try {
        return !wait.Condition || wait.Condition();
    } catch (...) {
        wait.Failure = std::current_exception();
        return true;
    }
}

void Scheduler::ResumeDue() {
    // Waits queued during this pass land in the other list, so a loop around NextFrame runs once
    // per pass.
    _visiting.swap(_waiting);
    for (Waiting& waiting : _visiting) {
        // Asked before IsDue, because the wait lies in a coroutine frame that may already be
        // destroyed.
        if (!waiting.Who.Chain->MayRun()) {
            continue;
        }
        if (IsDue(waiting)) {
            waiting.Who.Wake();
        } else {
            _waiting.push_back(std::move(waiting));
        }
    }
    _visiting.clear();
    DropEnded();
}

void Scheduler::DropEnded() {
    // By index: a dropped frame's destructors may start further tasks.
    for (std::size_t i = 0; i < _chains.size(); ++i) {
        if (const auto chain = _chains[i]; !chain->MayRun() && chain->Resuming == 0) {
            Drop(*chain);
        }
    }
    std::erase_if(_chains, [](const auto& chain) { return !chain->Outermost; });
}

void Scheduler::DropAll() {
    // Repeats because destructors may start further tasks.
    while (!_chains.empty()) {
        for (const auto& chain : _chains) {
            chain->Stopped = true;
        }
        for (const auto& chain : std::exchange(_chains, {})) {
            Drop(*chain);
        }
    }
    _waiting.clear();
}

} // namespace Detail

namespace {

Task<> RunTimer(Detail::FrameWait wait, Action<> action) {
    co_await wait;
    action();
}

} // namespace

bool TaskHandle::IsRunning() const {
    const auto chain = _chain.lock();
    return chain && chain->MayRun();
}

void TaskHandle::Stop() const {
    if (const auto chain = _chain.lock()) {
        chain->Stopped = true;
    }
}

TaskHandle Detach(const Tracked& owner, Task<> task) {
    return TaskHandle(Global<Detail::Scheduler>().Start(owner, std::move(task)));
}

Detail::FrameWait NextFrame() {
    return WaitFrames(1);
}

Detail::FrameWait WaitFrames(int frames) {
    // Zero frames marks a wait on a condition, which await_ready would call.
    return {.Frames = std::max(frames, 1)};
}

Detail::FrameWait Delay(float scaledSeconds) {
    return {.Frames = 1, .Seconds = scaledSeconds};
}

Detail::FrameWait DelayRealTime(float seconds) {
    return {.Frames = 1, .Seconds = seconds, .RealTime = true};
}

Detail::FrameWait WaitUntil(Delegate<bool()> condition) {
    return {.Condition = std::move(condition)};
}

TaskHandle After(const Tracked& owner, float scaledSeconds, Action<> action) {
    return Detach(owner, RunTimer(Delay(scaledSeconds), std::move(action)));
}

TaskHandle AfterRealTime(const Tracked& owner, float seconds, Action<> action) {
    return Detach(owner, RunTimer(DelayRealTime(seconds), std::move(action)));
}

void LatestRequest::Start(Task<> fill) {
    // The request has an owner of its own before it runs, since it may start its successor, or
    // destroy this object, before its first wait.
    _current = std::make_shared<Tracked>();
    const LifeToken request = _current->Life();
    const TaskHandle running = Detach(*_current, std::move(fill));
    // If the request is gone, a successor has set _running already, or this object no longer
    // exists to be written to.
    if (request.IsAlive()) {
        _running = running;
    }
}

} // namespace Qingya
