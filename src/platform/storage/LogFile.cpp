#include "platform/storage/LogFile.h"

#include "platform/core/Application.h"

#include <fcntl.h>
#include <fmt/chrono.h>

#include <ctime>
#include <string>
#include <system_error>

namespace Qingya {

void LogFile::Attach() {
    const auto file = std::make_shared<LogFile>(App().Settings().DataFolder / "qingya.log");
    App().OnLog.Add([file](LogLevel level, std::string_view message) {
        file->WriteLine(fmt::format("{:%F %T} {} {}", fmt::localtime(std::time(nullptr)),
                                    Log::LevelName(level), message));
    });
}

void LogFile::WriteLine(std::string_view line) {
    const std::string text = std::string(line.substr(0, _limit - 1)) + '\n';
    try {
        if (std::filesystem::exists(_file) && std::filesystem::file_size(_file) + text.size() > _limit) {
            _output.reset();
            std::filesystem::rename(_file, _file.string() + ".old");
        }
        if (!_output) {
            _output.emplace(_file, O_WRONLY | O_CREAT | O_APPEND);
        }
        _output->Write(text);
    } catch (const std::system_error&) {
        // There is nowhere to report it; the next line tries afresh.
        _output.reset();
    }
}

} // namespace Qingya
