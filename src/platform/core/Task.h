#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Handle.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Coroutines on the main loop.
//
// A Task does nothing until it is awaited or detached. `Detach(*this, Fill())` runs it at once up to
// its first wait; from then on it, and everything it awaits, is resumed only while the owner lives.
// Coroutines take their arguments by value and are never capturing lambdas.

namespace Qingya {

template <class T = void>
class Task;

namespace Detail {

// One detached task: the outermost frame of a chain of awaiting coroutines.
struct TaskChain : std::enable_shared_from_this<TaskChain> {
    bool MayRun() const { return !Stopped && Owner.IsAlive(); }

    LifeToken Owner;
    std::coroutine_handle<> Outermost;
    bool Stopped = false;
    int Resuming = 0;
};

// A suspended coroutine, for whoever will wake it.
struct Sleeper {
    template <class Promise>
    static Sleeper Of(std::coroutine_handle<Promise> coroutine) {
        return {coroutine.promise().Chain->shared_from_this(), coroutine};
    }
    void Wake() const;

    std::shared_ptr<TaskChain> Chain;
    std::coroutine_handle<> Coroutine;
};

struct FrameWait {
    bool await_ready() const { return Frames == 0 && Condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Enqueue(Sleeper::Of(coroutine));
    }
    void await_resume() const {
        if (Failure) {
            std::rethrow_exception(Failure);
        }
    }
    void Enqueue(Sleeper sleeper);

    int Frames = 0;
    float Seconds = 0;
    bool RealTime = false;
    Delegate<bool()> Condition;
    std::exception_ptr Failure;
};

class Scheduler {
public:
    ~Scheduler() { DropAll(); }

    std::shared_ptr<TaskChain> Start(const Tracked& owner, Task<> task);
    void Enqueue(Sleeper sleeper, FrameWait& wait);
    void ResumeDue();
    void DropAll();

private:
    struct Waiting {
        Sleeper Who;
        FrameWait* Wait; // In the sleeper's own frame.
        std::int64_t DueFrame;
        double DueTime;
    };

    static bool IsDue(const Waiting& waiting);
    void DropEnded();

    std::vector<std::shared_ptr<TaskChain>> _chains;
    std::vector<Waiting> _waiting;
    std::vector<Waiting> _visiting;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            const PromiseBase& promise = finished.promise();
            return promise.Caller && promise.Chain->MayRun() ? promise.Caller : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception();

    TaskChain* Chain = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Failure;
};

template <class T>
struct TaskPromise : PromiseBase {
    void return_value(T value) { Value.emplace(std::move(value)); }
    std::optional<T> Value;
};

template <>
struct TaskPromise<void> : PromiseBase {
    void return_void() const {}
};

} // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Task() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _coroutine.promise().Caller = caller;
        _coroutine.promise().Chain = caller.promise().Chain;
        return _coroutine;
    }
    T await_resume() {
        if (_coroutine.promise().Failure) {
            std::rethrow_exception(_coroutine.promise().Failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_coroutine.promise().Value);
        }
    }

private:
    friend class Detail::Scheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

// Lets its holder stop a detached task. Letting go of it changes nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::TaskChain> chain) : _chain(std::move(chain)) {}

    bool IsRunning() const;

    // The task is never resumed again. It may stop itself, and then runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Detail::TaskChain> _chain;
};

// Starts a task that nobody awaits. Its failure goes to the log.
TaskHandle Detach(const Tracked& owner, Task<> task);

template <class T>
TaskHandle Detach(const Tracked& owner, Task<T> task) {
    return Detach(owner, [](Task<T> inner) -> Task<> { co_await inner; }(std::move(task)));
}

// Waits. Each but WaitUntil takes at least one frame; a condition is asked at once, then once a frame.
[[nodiscard]] Detail::FrameWait NextFrame();
[[nodiscard]] Detail::FrameWait WaitFrames(int frames);
[[nodiscard]] Detail::FrameWait Delay(float scaledSeconds);
[[nodiscard]] Detail::FrameWait DelayRealTime(float seconds);
[[nodiscard]] Detail::FrameWait WaitUntil(Delegate<bool()> condition);

// Timers: the action runs once after the delay, unless the owner is gone or the timer was stopped.
TaskHandle After(const Tracked& owner, float scaledSeconds, Action<> action);
TaskHandle AfterRealTime(const Tracked& owner, float seconds, Action<> action);

// Runs fills of one widget so that the latest wins: starting one stops the one before, and the
// last one stops with this object.
class LatestRequest {
public:
    void Start(Task<> fill);
    void Cancel() { _current.reset(); }
    bool IsRunning() const { return _current && _running.IsRunning(); }

private:
    std::shared_ptr<Tracked> _current;
    TaskHandle _running;
};

// A result that arrives later, for any number of waiters or none. Copies share it. The first Resolve
// or Fail counts, and wakes the waiters before it returns.
template <class T = void>
class Future {
public:
    void Resolve(Detail::Stored<T> value = {}) const { Settle(std::move(value), nullptr); }
    void Fail(std::exception_ptr failure) const { Settle(std::nullopt, std::move(failure)); }

    bool IsDone() const { return _state->Value || _state->Failure; }
    bool HasFailed() const { return _state->Failure != nullptr; }
    bool operator==(const Future&) const = default;

    // The value of a future that is done; throws its failure.
    T Result() const {
        if (_state->Failure) {
            std::rethrow_exception(_state->Failure);
        }
        return static_cast<T>(_state->Value.value());
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }

private:
    struct State {
        std::optional<Detail::Stored<T>> Value;
        std::exception_ptr Failure;
        std::vector<Detail::Sleeper> Waiters;
    };

    void Settle(std::optional<Detail::Stored<T>> value, std::exception_ptr failure) const {
        if (IsDone()) {
            return;
        }
        _state->Value = std::move(value);
        _state->Failure = std::move(failure);
        for (const auto& waiter : std::exchange(_state->Waiters, {})) {
            waiter.Wake();
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class T>
struct Future<T>::Awaiter {
    bool await_ready() const { return Awaited.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        Awaited._state->Waiters.push_back(Detail::Sleeper::Of(coroutine));
    }
    T await_resume() const { return Awaited.Result(); }

    Future Awaited;
};

// Starts a task now and gives its result to whoever asks. A failure is logged as well as handed on;
// if the owner goes first, the result never arrives.
template <class T>
Future<T> Spawn(const Tracked& owner, Task<T> task) {
    const Future<T> result;
    Detach(owner, [](Task<T> inner, Future<T> outcome) -> Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await inner;
                outcome.Resolve();
            } else {
                outcome.Resolve(co_await inner);
            }
        } catch (...) {
            outcome.Fail(std::current_exception());
            throw;
        }
    }(std::move(task), result));
    return result;
}

} // namespace Qingya
