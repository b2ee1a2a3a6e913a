#pragma once

#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

// What stands in for the outside world when the game runs in virtual time.

namespace Qingya::Testing {

// Stands at Start, plus the real time of the frames stepped so far.
class VirtualClock final : public DeviceClock {
public:
    DateTime UtcNow() const override {
        const Application* application = Application::Current();
        return Start.AddSeconds(application ? application->Time().RealNow : 0);
    }
    TimeSpan ZoneOffset(DateTime) const override { return Zone; }

    DateTime Start{2026, 3, 15, 4, 0, 0};
    TimeSpan Zone = TimeSpan::FromHours(8);
};

// Gives the queued rolls first, then seeded ones.
class ScriptedRandom final : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    void Queue(std::initializer_list<double> rolls) { _queued.insert(_queued.end(), rolls); }

    double Next() override {
        if (_queued.empty()) {
            return SeededRandom::Next();
        }
        const double roll = _queued.front();
        _queued.pop_front();
        return roll;
    }

private:
    std::deque<double> _queued;
};

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "qingya-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("No temporary folder could be made.");
        }
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Qingya::Testing
