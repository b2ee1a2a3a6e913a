#include "framework/save/UniversalSaveManager.h"

#include "SavePassword.h"
#include "framework/security/AES.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <cerrno>
#include <stdexcept>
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

// A file of any length with something in it, which may be all that is left of a life.
bool HoldsBytes(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(StandingAt(file)) &&
           std::filesystem::file_size(file, ignored) > 0;
}

// The first free name beside the file that adds a word and a number to its own, so that nothing kept
// there before is written over. No record's name holds a dot.
std::filesystem::path FreeNameBeside(const std::filesystem::path& file, std::string_view word) {
    std::filesystem::path free;
    for (int number = 1; free.empty() || std::filesystem::exists(StandingAt(free)); ++number) {
        free = fmt::format("{}.{}{}", file.string(), word, number);
    }
    return free;
}

// A folder can neither be renamed over nor removed with what it holds, so it moves to a name of its own.
void ClearFolderAt(const std::filesystem::path& file) {
    if (!std::filesystem::is_directory(StandingAt(file))) {
        return;
    }
    const std::filesystem::path aside = FreeNameBeside(file, "damaged");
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

SaveResult CauseOf(const std::error_code& code) {
    const std::error_condition condition = code.default_error_condition();
    if (condition.category() != std::generic_category()) {
        return SaveResult::Failed;
    }
    switch (condition.value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveResult::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EISDIR:
    case EEXIST: // a file where the folder should be
    case ELOOP:
        return SaveResult::FolderNotWritable;
    default:
        return SaveResult::Failed;
    }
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
    // A deleted record must not come back with the next write.
    _unsaved.erase(filename);
    _givenFromBackup.erase(filename);
    _keptAside.erase(filename);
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

SaveResult UniversalSaveManager::Write(const std::string& filename, const Json& data) {
    try {
        CheckedSaveName(filename);
    } catch (const std::invalid_argument& failure) {
        Log::Exception(failure);
        return SaveResult::Failed;
    }
    const SaveResult result = WriteOnce(filename, data);
    if (result == SaveResult::Saved) {
        // Whatever stopped the records that wait may have passed: they follow, until one fails again.
        for (const auto& [name, record] : std::map(_unsaved)) {
            if (WriteOnce(name, record) != SaveResult::Saved) {
                break;
            }
        }
    }
    return result;
}

SaveResult UniversalSaveManager::WriteOnce(const std::string& filename, const Json& data) {
    SaveResult result = SaveResult::Saved;
    try {
        const std::filesystem::path main = GetFullPath(filename);
        const std::string bytes = Encode(data);
        // Only the main file waits for the disk: until it is renamed the old one stands, and after
        // that the new one does, whatever became of the companions.
        ReplaceSaveFile(GetFullPath(GetNewFilename(filename)), bytes, Flush::No);
        KeepAside(filename);
        const std::filesystem::path backup = GetFullPath(GetBackupFilename(filename));
        // When the game went on from the backup, that stays the version before this one, and its refused
        // main has been kept aside.
        if (!_givenFromBackup.contains(filename)) {
            if (IsSaveFile(main)) {
                ReplaceSaveFile(backup, ReadFile(main, MaxFileBytes), Flush::No);
            } else if (!std::filesystem::exists(StandingAt(main)) &&
                       std::filesystem::exists(StandingAt(backup))) {
                // It is the backup of a deleted record, which must never stand in for this one. That of a
                // damaged one stays: it is the life.
                ReplaceSaveFile(backup, bytes, Flush::No);
            }
        }
        ReplaceSaveFile(main, bytes, Flush::ToDisk);
    } catch (const std::system_error& failure) {
        Log::Exception(failure);
        result = CauseOf(failure.code());
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        result = SaveResult::Failed;
    }
    if (result == SaveResult::Saved) {
        _unsaved.erase(filename);
        _givenFromBackup.erase(filename);
    } else {
        _unsaved.insert_or_assign(filename, data);
    }
    OnWritten(filename, result);
    return result;
}

void UniversalSaveManager::Read(const std::string& filename, const RecordReader& take) {
    Log::Guarded([&] {
        const std::filesystem::path main = GetFullPath(filename);
        _givenFromBackup.erase(filename);
        _keptAside.erase(filename);
        const Outcome fromMain = LoadData(main, take);
        if (fromMain == Outcome::Taken) {
            return;
        }
        const std::filesystem::path backup = GetFullPath(GetBackupFilename(filename));
        const Outcome fromBackup = LoadData(backup, take);
        if (IsRefused(fromMain) && fromBackup == Outcome::Taken) {
            _givenFromBackup.insert(filename);
        }
        // Callers ask FileExists first, so a damaged main file keeps its place until the backup can
        // take it, or until the next write keeps it aside. An absent one stays absent: that record was
        // deleted on purpose.
        if (fromMain == Outcome::Damaged && fromBackup == Outcome::Taken) {
            ReplaceSaveFile(main, ReadFile(backup, MaxFileBytes), Flush::ToDisk);
        }
        // Another build, or this one once the fault has passed, may still read what was refused, and
        // what is damaged may be all that is left of the life: the next write keeps each aside.
        std::vector<KeptVersion> kept;
        for (const auto& [file, outcome] : {std::pair(main, fromMain), std::pair(backup, fromBackup)}) {
            const std::string name = file.filename().string();
            const bool replaced = file == main && fromBackup == Outcome::Taken;
            if (IsRefused(outcome)) {
                kept.push_back({name, "refused"});
            } else if (outcome == Outcome::Damaged && !replaced) {
                if (HoldsBytes(file)) {
                    kept.push_back({name, "damaged"});
                } else {
                    // What holds nothing of ours: an empty file, a link, a pipe, a device, or a folder,
                    // which moves aside at once.
                    Discard(file);
                }
            }
        }
        if (!kept.empty()) {
            _keptAside.insert_or_assign(filename, std::move(kept));
        }
    });
}

bool UniversalSaveManager::IsRefused(Outcome outcome) {
    return outcome == Outcome::OtherShape || outcome == Outcome::Unreadable;
}

void UniversalSaveManager::KeepAside(const std::string& filename) {
    const auto versions = _keptAside.find(filename);
    if (versions == _keptAside.end()) {
        return;
    }
    for (const auto& [name, word] : versions->second) {
        const std::filesystem::path file = GetFullPath(name);
        // A write that failed after moving it left nothing here.
        if (std::filesystem::exists(StandingAt(file))) {
            const std::filesystem::path aside = FreeNameBeside(file, word);
            std::filesystem::rename(file, aside);
            Log::Error("{} held a version that this build could not read, and is kept as {}",
                       file.filename().string(), aside.filename().string());
        }
    }
    _keptAside.erase(versions);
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
    Json record;
    const std::string name = file.filename().string();
    try {
        record = Decode(bytes);
    } catch (const std::runtime_error& failure) {
        // Bytes that no key deciphers, as under another password, look the same.
        Log::Error("{} is damaged: {}", name, failure.what());
        return Outcome::Damaged;
    } catch (const std::exception& failure) {
        // The fault is not in the bytes, so the file stays; the backup is still worth trying.
        Log::Error("{} cannot be read now: {}", name, failure.what());
        return Outcome::Unreadable;
    }
    if (record.is_null()) {
        Log::Error("{} holds a record of another shape: null", name);
        return Outcome::OtherShape;
    }
    try {
        take(record);
        return Outcome::Taken;
    } catch (const std::exception& failure) {
        // Whole, but not of the shape asked for, as when a field changed its type: another build may
        // still read it, so it stays.
        Log::Error("{} holds a record of another shape: {}", name, failure.what());
        return Outcome::OtherShape;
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
