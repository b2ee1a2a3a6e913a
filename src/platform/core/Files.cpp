#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Qingya {
namespace {

[[noreturn]] void ThrowFileError(const std::filesystem::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), file.string());
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// The name of a temporary beside the file, as CreateBeside makes them: six characters between the file's
// name and ".tmp".
constexpr std::string_view TemporaryPattern = ".XXXXXX.tmp";

// A write cut short by a kill leaves its temporary behind, under a name that no later write reuses. The
// next write of the same file clears them; a link among them goes, not what it names.
void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + '.';
    std::error_code failure;
    std::filesystem::directory_iterator entry(FolderOf(file), failure);
    // The file is written by then: a folder that cannot be listed leaves its leftovers for another time.
    for (; !failure && entry != std::filesystem::directory_iterator(); entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() + TemporaryPattern.size() - 1 && name.starts_with(prefix) &&
            name.ends_with(".tmp")) {
            unlink(entry->path().c_str());
        }
    }
}

[[noreturn]] void ThrowWrongKind(const std::filesystem::path& file, std::errc error, const char* what) {
    throw std::system_error(std::make_error_code(error), file.string() + " " + what);
}

} // namespace

OpenFile::OpenFile(std::filesystem::path file, int flags)
    : _file(std::move(file)), _descriptor(open(_file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) {
        ThrowFileError(_file);
    }
}

OpenFile::OpenFile(const std::filesystem::path& pattern, Unique) {
    std::string name = pattern.string();
    // It makes the file with O_EXCL and for its owner only, and tries other names while one is taken.
    _descriptor = mkostemps(name.data(), 4, O_CLOEXEC);
    if (_descriptor < 0) {
        ThrowFileError(pattern);
    }
    _file = std::move(name);
}

OpenFile OpenFile::CreateBeside(const std::filesystem::path& file) {
    return {file.string() + std::string(TemporaryPattern), Unique{}};
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

void OpenFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        if (const ssize_t count = write(_descriptor, bytes.data(), bytes.size()); count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            ThrowFileError(_file);
        }
    }
}

std::string ReadFile(const std::filesystem::path& file, std::size_t limit, Links links) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const OpenFile input(file, O_RDONLY | O_NONBLOCK | (links == Links::Refused ? O_NOFOLLOW : 0));
    struct stat status {};
    if (fstat(input.Descriptor(), &status) != 0) {
        ThrowFileError(file);
    }
    if (S_ISDIR(status.st_mode)) {
        ThrowWrongKind(file, std::errc::is_a_directory, "is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        ThrowWrongKind(file, std::errc::no_such_device_or_address, "is a pipe or a device");
    }
    const auto tooLong = [&] { ThrowWrongKind(file, std::errc::file_too_large, "is too long to be read"); };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        tooLong();
    }
    // Straight into a string of the size that the file gives, which is grown only if the file turns out
    // longer, as those of /proc do, whose size is 0.
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    char block[1 << 16];
    for (;;) {
        // Once the string is full, a block tells whether there is more.
        const bool isFull = filled == bytes.size();
        const ssize_t count = isFull ? read(input.Descriptor(), block, sizeof block)
                                     : read(input.Descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno != EINTR) {
                ThrowFileError(file);
            }
            continue;
        }
        if (isFull) {
            if (filled + static_cast<std::size_t>(count) > limit) {
                tooLong();
            }
            bytes.append(block, static_cast<std::size_t>(count));
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

bool IsWrongKindOfFile(const std::error_code& code) {
    // O_NOFOLLOW gives ELOOP for a link.
    return code == std::errc::too_many_symbolic_link_levels || code == std::errc::is_a_directory ||
           code == std::errc::no_such_device_or_address || code == std::errc::file_too_large;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(bytes);
    if (flush == Flush::ToDisk && fsync(output.Descriptor()) != 0) {
        ThrowFileError(file);
    }
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    // The folder is synced after the rename, so that the rename survives a power cut. It is opened first,
    // so that failing to open it fails the write with the old file still in place.
    std::optional<OpenFile> folder;
    if (flush == Flush::ToDisk) {
        folder.emplace(FolderOf(file), O_RDONLY | O_DIRECTORY);
    }
    std::filesystem::path temporary;
    try {
        {
            const OpenFile output = OpenFile::CreateBeside(file);
            temporary = output.Path();
            output.Write(bytes);
            if (flush == Flush::ToDisk && fsync(output.Descriptor()) != 0) {
                ThrowFileError(temporary);
            }
        }
        std::filesystem::rename(temporary, file);
    } catch (...) {
        if (!temporary.empty()) {
            unlink(temporary.c_str());
        }
        throw;
    }
    RemoveLeftoverTemporaries(file);
    // A file system that cannot sync a folder says EINVAL, and has nothing more to offer.
    if (folder && fsync(folder->Descriptor()) != 0 && errno != EINVAL) {
        ThrowFileError(folder->Path());
    }
}

void CreatePrivateFolder(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::is_directory(folder)) {
        return;
    }
    CreatePrivateFolder(folder.parent_path());
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && !(errno == EEXIST && std::filesystem::is_directory(folder))) {
        ThrowFileError(folder);
    }
}

bool IsContainedName(std::string_view name) {
    return !name.starts_with('/') && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace Qingya
