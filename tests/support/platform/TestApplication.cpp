/*
 * Runs an Application in virtual time for a test, with a temporary folder, a virtual clock and
 * scripted rolls wherever the settings name none. Log lines are sorted by level as they arrive,
 * and errors still held at the end fail the test.
 */
#include "support/platform/TestApplication.h"

#include "platform/core/Numbers.h"

namespace Qingya::Testing {

TestApplication::TestApplication(ApplicationSettings settings, std::uint64_t seed)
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

// The application goes first, so that errors logged during its shutdown are reported too.
TestApplication::~TestApplication() {
    _application.reset();
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Logged: " << error;
    }
}

void TestApplication::Restart() {
    // This must precede the new application, whose own time starts over. After 90 stepped seconds
    // from 4:00:00, Start becomes 4:01:30 and the clock does not jump back.
    _clock->Start = _clock->UtcNow();
    _application.emplace(Settings);
    _application->OnLog.Add([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Info      ? _infos
         : level == LogLevel::Warning ? _warnings
                                      : _errors)
            .emplace_back(line);
    });
}

void TestApplication::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _application->Step(FrameSeconds);
    }
}

void TestApplication::Advance(float seconds) {
    Step(RoundToInt(seconds / FrameSeconds));
}

bool TestApplication::StepUntil(const Delegate<bool()>& condition, float limitSeconds) {
    // The condition is checked before the first frame and again after the last.
    for (int framesLeft = RoundToInt(limitSeconds / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        Step();
    }
    return true;
}

} // namespace Qingya::Testing
