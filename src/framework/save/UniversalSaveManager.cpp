#include "framework/save/UniversalSaveManager.h"

#include "SavePassword.h"
#include "framework/security/AES.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <system_error>

namespace Qingya::Velk {
namespace {

// A life's record takes some hundreds of KiB; a file many times that size is none of ours.
constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;

// What stands at the name itself, whether or not it is a link.
std::filesystem::file_status StandingAt(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::symlink_status(file, ignored);
}

bool IsSaveFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(StandingAt(file)) &&
           std::filesystem::file_size(file, ignored) <= MaxFileBytes;
}

// A folder can neither be renamed over nor removed with what it holds, so it moves to a name of its own.
void ClearFolderAt(const std::filesystem::path& file) {
    if (!std::filesystem::is_directory(StandingAt(file))) {
        return;
    }
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(StandingAt(aside)); ++number) {
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }
    Log::Warning("A folder stood where a save belongs and is now {}", aside.string());
    std::filesystem::rename(file, aside);
}

// Whatever stands there: a link goes, not what it names.
void Discard(const std::filesystem::path& file) {
    ClearFolderAt(file);
    std::filesystem::remove(file);
}

void ReplaceSaveFile(const std::filesystem::path& file, std::string_view bytes, Flush flush) {
    ClearFolderAt(file);
    ReplaceFile(file, bytes, flush);
}

} // namespace

UniversalSaveManager::UniversalSaveManager() {
    Detach(*this, LoopCheck());
}

std::string UniversalSaveManager::Encode(const Json& data) {
    return AES::EncryptBytes(JsonText(data), PASSWORD);
}

Json UniversalSaveManager::Decode(std::string_view bytes) {
    return ParseJson(AES::DecryptBytes(bytes, PASSWORD));
}

void UniversalSaveManager::Delete(const std::string& filename) {
    Log::Guarded([&] { std::filesystem::remove(GetFullPath(filename)); });
}

bool UniversalSaveManager::FileExists(const std::string& filename) {
    bool exists = false;
    // A damaged one counts, whatever stands in its place, so that the read can offer its backup.
    Log::Guarded([&] { exists = std::filesystem::exists(StandingAt(GetFullPath(filename))); });
    return exists;
}

std::filesystem::path UniversalSaveManager::GetFullPath(const std::string& filename) {
    const std::filesystem::path file = GetDirectory() / CheckedSaveName(filename);
    CreatePrivateFolder(GetDirectory());
    return file;
}

void UniversalSaveManager::SetUserFolder(const std::string& folderName) {
    _userFolderName = CheckedSaveName(folderName);
}

std::filesystem::path UniversalSaveManager::GetDirectory() {
    return App().Settings().DataFolder / "UserData" / _userFolderName;
}

void UniversalSaveManager::Write(const std::string& filename, const Json& data) {
    Log::Guarded([&] {
        const std::filesystem::path main = GetFullPath(filename);
        const std::string bytes = Encode(data);
        // Only the main file waits for the disk: until it is renamed the old one stands, and after
        // that the new one does, whatever became of the companions.
        ReplaceSaveFile(GetFullPath(GetNewFilename(filename)), bytes, Flush::No);
        const std::filesystem::path backup = GetFullPath(GetBackupFilename(filename));
        if (IsSaveFile(main)) {
            ReplaceSaveFile(backup, ReadFile(main, MaxFileBytes), Flush::No);
        } else if (!std::filesystem::exists(StandingAt(main)) &&
                   std::filesystem::exists(StandingAt(backup))) {
            // It is the backup of a deleted record, which must never stand in for this one. That of a
            // damaged one stays: it is the life.
            ReplaceSaveFile(backup, bytes, Flush::No);
        }
        ReplaceSaveFile(main, bytes, Flush::ToDisk);
    });
}

void UniversalSaveManager::Read(const std::string& filename, const RecordReader& take) {
    Log::Guarded([&] {
        const std::filesystem::path main = GetFullPath(filename);
        const Outcome fromMain = LoadData(main, take);
        if (fromMain == Outcome::Taken) {
            return;
        }
        const std::filesystem::path backup = GetFullPath(GetBackupFilename(filename));
        const Outcome fromBackup = LoadData(backup, take);
        if (fromBackup == Outcome::Damaged) {
            Discard(backup);
        }
        // Callers ask FileExists first, so a damaged main file keeps its place until the backup can
        // take it. An absent one stays absent: that record was deleted on purpose.
        if (fromMain == Outcome::Damaged && fromBackup == Outcome::Taken) {
            ReplaceSaveFile(main, ReadFile(backup, MaxFileBytes), Flush::ToDisk);
        } else if (fromMain == Outcome::Damaged && fromBackup != Outcome::Unreadable) {
            Discard(main);
        }
    });
}

UniversalSaveManager::Outcome UniversalSaveManager::LoadData(const std::filesystem::path& file,
                                                             const RecordReader& take) {
    std::string bytes;
    try {
        bytes = ReadFile(file, MaxFileBytes);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::no_such_file_or_directory) {
            return Outcome::Absent;
        }
        Log::Exception(failure);
        // A link, a folder, a pipe, a device or a file of that size holds no save of ours.
        return IsWrongKindOfFile(failure.code()) ? Outcome::Damaged : Outcome::Unreadable;
    }
    if (bytes.empty()) {
        return Outcome::Damaged;
    }
    try {
        const Json record = Decode(bytes);
        if (record.is_null()) {
            return Outcome::Damaged;
        }
        take(record);
        return Outcome::Taken;
    } catch (const std::runtime_error& failure) {
        Log::Exception(failure);
        return Outcome::Damaged;
    } catch (const std::exception& failure) {
        // The fault is not in the bytes, so the file stays; the backup is still worth trying.
        Log::Exception(failure);
        return Outcome::Unreadable;
    }
}

Task<> UniversalSaveManager::LoopCheck() {
    for (;;) {
        co_await WaitUntil([this] { return !_serializeQueue.empty(); });
        const GameSaveInfo request = std::move(_serializeQueue.front());
        _serializeQueue.pop_front();
        Write(request.filename, request.data);
        co_await WaitFrames(2);
    }
}

} // namespace Qingya::Velk
