#pragma once

#include "platform/core/Files.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Qingya {

// Why the game cannot start. The message is one line for the player.
class DataFolderError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The claim of one running game on the folder of the player's saves, preferences and log. The lock is the
// kernel's, so it ends with the process and a crash leaves nothing to clean up.
class DataFolder {
public:
    // $XDG_DATA_HOME/qingya, or ~/.local/share/qingya.
    static std::filesystem::path DefaultPath();

    // Makes the folder if need be, closes it to other users and locks it.
    // Throws DataFolderError when it cannot be written to or another copy of the game has it.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::optional<OpenFile> _lock;
};

} // namespace Qingya
