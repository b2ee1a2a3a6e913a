#pragma once

#include "platform/core/Files.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace Qingya {

// A log that never fills the disk: a full file becomes "<name>.old", replacing the one before it.
// Lines are unbuffered, so the last one before a crash is there. Failing to write loses the line, no more.
class LogFile {
public:
    static constexpr std::size_t DefaultLimit = 1 << 20;

    // From now on the running Application's log also goes to "qingya.log" in its data folder.
    static void Attach();

    explicit LogFile(std::filesystem::path file, std::size_t limit = DefaultLimit)
        : _file(std::move(file)), _limit(limit) {}

    void WriteLine(std::string_view line);

private:
    std::filesystem::path _file;
    std::size_t _limit;
    std::optional<OpenFile> _output;
};

} // namespace Qingya
