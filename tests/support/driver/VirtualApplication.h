#pragma once

#include "platform/core/Application.h"
#include "platform/core/Task.h"
#include "support/platform/Seams.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qingya::Testing {

// A running Application over a temporary data folder, stepped by hand. It collects what is logged.
class VirtualApplication {
public:
    static constexpr float FrameSeconds = 1.0F / 60;

    // What the settings leave empty is filled with the test's own folder, clock and generator.
    explicit VirtualApplication(ApplicationSettings settings = {}, std::uint64_t seed = 1);

    // A restart quits, and starts again over the same data folder, with Settings as they are then.
    void Quit();
    void Restart();

    // Virtual time. StepUntil answers whether the condition came true in time.
    void Step(int frames = 1);
    void Advance(float seconds);
    bool StepUntil(const Delegate<bool()>& condition, float limitSeconds = 60);

    // Steps until the result is there; throws its failure, or if it never arrives.
    template <class T>
    T Await(Future<T> future) {
        if (!StepUntil([&] { return future.IsDone(); })) {
            throw std::runtime_error("The awaited result never arrived.");
        }
        return future.Result();
    }
    template <class T>
    T Await(Task<T> task) {
        return Await(Spawn(App(), std::move(task)));
    }

    // The lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(_infos, {}); }

    const std::filesystem::path& DataFolder() const { return Settings.DataFolder; }
    VirtualClock& Clock() { return *_clock; }
    ScriptedRandom& Rolls() { return *_rolls; }

    ApplicationSettings Settings;

private:
    TemporaryFolder _folder;
    std::shared_ptr<VirtualClock> _clock = std::make_shared<VirtualClock>();
    std::shared_ptr<ScriptedRandom> _rolls;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
    std::optional<Application> _application;
};

} // namespace Qingya::Testing
