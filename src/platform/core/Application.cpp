/*
 * Runs one game session, with a single pointer naming the live Application from its constructor
 * until the end of its destructor. Step advances the clock, then dispatches the frame's phases to
 * their listeners. Process-wide values sit in slots that Adopt fills on first use, and the
 * destructor empties them last to first.
 */
#include "platform/core/Application.h"

#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Qingya {
namespace {

Application* runningApplication = nullptr;

} // namespace

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
    if (runningApplication) {
        throw std::logic_error("An Application is already running.");
    }
    if (!_settings.Clock) {
        _settings.Clock = std::make_shared<SystemClock>();
    }
    if (!_settings.Random) {
        std::random_device entropy;
        _settings.Random = std::make_shared<SeededRandom>(std::uint64_t{entropy()} << 32 | entropy());
    }
    // Set before the scheduler is made, because Global goes through App, which throws while this
    // is null.
    runningApplication = this;
    Global<Detail::Scheduler>(); // First in, so that it is the last to go.
}

Application::~Application() {
    _quitting = true;
    OnQuit.ForEach([](const Action<>& listener) { Log::Guarded(listener); });
    Global<Detail::Scheduler>().DropAll();
    Expire();
    for (auto& listeners : _phases) {
        listeners.Clear();
    }
    // A value whose constructor uses another is adopted after it, so it goes first and can still
    // use the other in its destructor.
    while (!_ownedGlobals.empty()) {
        OwnedGlobal last = std::move(_ownedGlobals.back());
        _ownedGlobals.pop_back();
        last.Object.reset(); // Still reachable while its destructor runs.
        _globals[last.Slot] = nullptr;
    }
    runningApplication = nullptr;
}

Application* Application::Current() {
    return runningApplication;
}

void Application::Step(float realSeconds) {
    _time.RealDelta = realSeconds;
    // The stall limit applies before the scale: a 2 second stall at scale 2 gives a Delta of 2/3,
    // while RealDelta stays 2.
    _time.Delta = std::min(realSeconds, FrameTime::LongestFrame) * _time.Scale;
    _time.RealNow += _time.RealDelta;
    _time.Now += _time.Delta;
    ++_time.Frame;

    Run(FramePhase::Input);
    Run(FramePhase::Start);
    // The remainder carries over: a Delta of 0.05 with no debt runs two fixed steps and leaves
    // about 0.01.
    for (_fixedDebt += _time.Delta; _fixedDebt >= FrameTime::FixedStep; _fixedDebt -= FrameTime::FixedStep) {
        Run(FramePhase::FixedUpdate);
    }
    Run(FramePhase::Update);
    Global<Detail::Scheduler>().ResumeDue();
    for (const auto phase : {FramePhase::Tasks, FramePhase::Timers, FramePhase::Animation,
                             FramePhase::LateUpdate, FramePhase::Destruction, FramePhase::Draw}) {
        Run(phase);
    }
}

void Application::Run(FramePhase phase) {
    OnFrame(phase).ForEach([](const Action<>& listener) { Log::Guarded(listener); });
}

std::size_t Application::NewGlobalSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void Application::Adopt(std::size_t slot, std::shared_ptr<void> object) {
    // Slot numbers outlast an Application, so a later run may fill a high one first; the gaps stay
    // null.
    _globals.resize(std::max(_globals.size(), slot + 1));
    _globals[slot] = object.get();
    _ownedGlobals.push_back({slot, std::move(object)});
}

Application& App() {
    if (!runningApplication) {
        throw std::logic_error("No Application is running.");
    }
    return *runningApplication;
}

} // namespace Qingya
