#include "platform/storage/LogFile.h"

#include "platform/core/Application.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>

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
        // Whatever is no file of ours goes aside like a full one: the log writes through no link, and
        // waits on no pipe.
        std::error_code ignored;
        const auto standing = std::filesystem::symlink_status(_file, ignored);
        if (std::filesystem::exists(standing) && (!std::filesystem::is_regular_file(standing) ||
                                                  std::filesystem::file_size(_file) + text.size() > _limit)) {
            _output.reset();
            std::filesystem::rename(_file, _file.string() + ".old");
        }
        if (!_output) {
            _output.emplace(_file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
            struct stat status {};
            if (fstat(_output->Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
                throw std::system_error(std::make_error_code(std::errc::no_such_device_or_address));
            }
        }
        _output->Write(text);
    } catch (const std::system_error&) {
        // There is nowhere to report it; the next line tries afresh.
        _output.reset();
    }
}

} // namespace Qingya
