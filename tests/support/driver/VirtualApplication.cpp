/*
 * Runs an Application that moves only when a test steps it, by frames of a sixtieth of a second.
 * Restart builds it anew from Settings, while the folder, clock, generator and collected log lines
 * live on in this object.
 */
#include "support/driver/VirtualApplication.h"

#include "platform/core/Numbers.h"

namespace Qingya::Testing {

VirtualApplication::VirtualApplication(ApplicationSettings settings, std::uint64_t seed)
    : Settings(std::move(settings)), _rolls(std::make_shared<ScriptedRandom>(seed)) {
    if (Settings.DataFolder.empty()) {
        Settings.DataFolder = _folder.Path();
    }
    if (!Settings.Clock) {
        Settings.Clock = _clock;
    }
    if (!Settings.Random) {
        Settings.Random = _rolls;
    }
    Settings.LogToStandardError = false;
    Restart();
}

void VirtualApplication::Quit() {
    _clock->Start = _clock->UtcNow();
    _application.reset();
}

void VirtualApplication::Restart() {
    Quit();
    _application.emplace(Settings);
    // Each new application needs its own subscription. Every level other than Info and Warning
    // lands among the errors.
    _application->OnLog.Add([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Info      ? _infos
         : level == LogLevel::Warning ? _warnings
                                      : _errors)
            .emplace_back(line);
    });
}

void VirtualApplication::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _application->Step(FrameSeconds);
    }
}

void VirtualApplication::Advance(float seconds) {
    Step(RoundToInt(seconds / FrameSeconds));
}

bool VirtualApplication::StepUntil(const Delegate<bool()>& condition, float limitSeconds) {
    // The condition is asked before each step and once more after the last, so a limit of 0 still
    // asks once.
    for (int framesLeft = RoundToInt(limitSeconds / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        Step();
    }
    return true;
}

} // namespace Qingya::Testing
