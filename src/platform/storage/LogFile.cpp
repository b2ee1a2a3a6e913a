#include "platform/storage/LogFile.h"

#include "platform/core/Application.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <system_error>

namespace Qingya {

namespace {

// A regular file that no other name shares: another name may be a file outside the data folder.
bool IsOnlyName(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1;
}

} // namespace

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
        // Whatever is no file of ours goes aside like a full one: the log writes through no link, hard or
        // symbolic, and waits on no pipe.
        struct stat standing {};
        if (lstat(_file.c_str(), &standing) == 0 &&
            (!IsOnlyName(standing) || static_cast<std::size_t>(standing.st_size) + text.size() > _limit)) {
            _output.reset();
            std::filesystem::rename(_file, _file.string() + ".old");
        }
        if (!_output) {
            _output.emplace(_file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
            struct stat opened {};
            if (fstat(_output->Descriptor(), &opened) != 0 || !IsOnlyName(opened)) {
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
