#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Qingya {
namespace {

[[noreturn]] void ThrowFileError(const std::filesystem::path& file) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), file.string());
}

} // namespace

OpenFile::OpenFile(std::filesystem::path file, int flags)
    : _file(std::move(file)), _descriptor(open(_file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) {
        ThrowFileError(_file);
    }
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

std::string ReadFile(const std::filesystem::path& file) {
    const OpenFile input(file, O_RDONLY);
    // Straight into a string of the size that the file gives, which is grown only if the file turns out
    // longer, as those of /proc do, whose size is 0.
    struct stat status {};
    std::string bytes(fstat(input.Descriptor(), &status) == 0 && status.st_size > 0
                          ? static_cast<std::size_t>(status.st_size)
                          : 0,
                      '\0');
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
            bytes.append(block, static_cast<std::size_t>(count));
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(bytes);
    if (flush == Flush::ToDisk && fsync(output.Descriptor()) != 0) {
        ThrowFileError(file);
    }
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    try {
        WriteFile(temporary, bytes, flush);
        std::filesystem::rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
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
