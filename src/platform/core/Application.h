#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Qingya {

class DeviceClock;
class RandomSource;
class SoundDevice;
class WebTransport;

// The steps of a frame, in order. Tasks resume at the start of their phase, before its listeners.
enum class FramePhase {
    Input,
    Start,
    FixedUpdate,
    Update,
    Tasks,
    Timers,
    Animation,
    LateUpdate,
    Destruction,
    Draw
};

// The seams through which the outside world reaches the game.
struct ApplicationSettings {
    std::filesystem::path DataFolder;     // saves, preferences and the log
    std::filesystem::path ContentFolder;  // empty: beside the executable
    std::shared_ptr<DeviceClock> Clock;   // empty: the system's clock and time zone
    std::shared_ptr<RandomSource> Random; // empty: seeded by the system
    std::shared_ptr<WebTransport> Web;    // empty: no network
    std::shared_ptr<SoundDevice> Sound;   // empty: silence
    bool LogToStandardError = true;
};

// The frame clock. Scaled time follows Scale; real time does not.
struct FrameTime {
    static constexpr float FixedStep = 0.02F;
    // A longer stall does not fast-forward the game by more than this.
    static constexpr float LongestFrame = 1.0F / 3;

    float Scale = 1;
    float Delta = 0;
    float RealDelta = 0;
    double Now = 0;
    double RealNow = 0;
    std::int64_t Frame = 0;
};

// One run of the game. It owns the frame loop and every process-wide value, and destroys those in
// reverse order, so making a second Application after the first is a true restart. There is one at a
// time, used from one thread.
class Application final : public Tracked {
public:
    explicit Application(ApplicationSettings settings = {});
    ~Application();

    // Null when none is running; see App().
    static Application* Current();

    const ApplicationSettings& Settings() const { return _settings; }
    void SetWebTransport(std::shared_ptr<WebTransport> web) { _settings.Web = std::move(web); }
    void SetSoundDevice(std::shared_ptr<SoundDevice> sound) { _settings.Sound = std::move(sound); }

    // Frames. A listener's failure is logged and the frame goes on.
    void Step(float realSeconds);
    CallbackList<>& OnFrame(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }
    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.Scale = scale; }
    int TargetFrameRate = 60;

    // Quitting. Quit only asks whoever steps the frames to stop; OnQuit runs as the Application is
    // destroyed, while everything still exists.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    bool IsQuitting() const { return _quitting; }
    CallbackList<> OnQuit;

    // The window was minimised (true) or brought back. Frames go on meanwhile.
    CallbackList<bool> OnPause;

    CallbackList<LogLevel, std::string_view> OnLog;

    // The one T of this run, default-constructed on first use.
    template <class T>
    T& Global() {
        static const std::size_t Slot = NewGlobalSlot();
        if (Slot >= _globals.size() || !_globals[Slot]) {
            Adopt(Slot, std::make_shared<T>());
        }
        return *static_cast<T*>(_globals[Slot]);
    }

private:
    struct OwnedGlobal {
        std::size_t Slot;
        std::shared_ptr<void> Object;
    };

    static std::size_t NewGlobalSlot();
    void Adopt(std::size_t slot, std::shared_ptr<void> object);
    void Run(FramePhase phase);

    ApplicationSettings _settings;
    FrameTime _time;
    float _fixedDebt = 0;
    bool _quitRequested = false;
    bool _quitting = false;
    std::array<CallbackList<>, static_cast<std::size_t>(FramePhase::Draw) + 1> _phases;
    std::vector<void*> _globals;
    std::vector<OwnedGlobal> _ownedGlobals;
};

// The running Application; throws when there is none.
Application& App();

// The home of what would otherwise be a mutable static.
template <class T>
T& Global() {
    return App().Global<T>();
}

} // namespace Qingya
