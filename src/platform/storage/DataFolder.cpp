#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Qingya {

std::filesystem::path DataFolder::DefaultPath() {
    // The desktop's convention is that a relative value counts as none.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / "qingya";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local/share/qingya";
    }
    throw DataFolderError("找不到存档目录：XDG_DATA_HOME 和 HOME 都没有设置。");
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    try {
        CreatePrivateFolder(_path);
        if (access(_path.c_str(), R_OK | W_OK | X_OK) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    } catch (const std::system_error& failure) {
        throw DataFolderError("无法写入存档目录 " + _path.string() + "：" + failure.code().message());
    }
    // Not through a link, which would make the file it names; and not waiting on a pipe.
    const std::filesystem::path lock = _path / "lock";
    try {
        _lock.emplace(lock, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    } catch (const std::system_error& failure) {
        throw DataFolderError("无法打开存档目录的锁文件 " + lock.string() + "：" + failure.code().message());
    }
    // A file system without locks or permissions refuses these two, and the game is still playable there.
    if (flock(_lock->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderError("青崖岁时记已经在运行，请先关闭另一个窗口。");
    }
    chmod(_path.c_str(), S_IRWXU);
}

} // namespace Qingya
