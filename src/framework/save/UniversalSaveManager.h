#pragma once

#include "framework/save/IGameSave.h"
#include "platform/core/Task.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Qingya::Velk {

// The game's save store: each record is enciphered JSON in the folder UserData, beside its newest
// write ("_New_") and the version before it ("_Backup_").
//
// However a write is interrupted, the next read gives the old or the new version. A failed write is
// logged and answered, and its record is kept here: after the next write that succeeds, of any record,
// it is tried again. A read falls back to the backup, and a damaged main file whose backup was read
// takes the backup's bytes. A record that reads but is not of the type asked for is refused and left
// alone, and when the backup was given in its place, the next write leaves that backup as it is. The
// next write first moves each version refused, whole or unreadable, and each damaged one of which no
// copy was given, to a name of its own beside it, where no write reaches it: its own name and
// ".refused1" or ".damaged1", or the next number free. A read deletes only what holds nothing of a
// record: an empty file, a link (never what it names), a pipe, a device. A folder at a file's name is
// set aside.
class UniversalSaveManager final : public IGameSave, public Tracked {
public:
    UniversalSaveManager();

    static std::string GetNewFilename(const std::string& filename) { return "_New_" + filename; }
    static std::string GetBackupFilename(const std::string& filename) { return "_Backup_" + filename; }

    // Between a record and the bytes of its file. Decode throws for damaged bytes.
    static std::string Encode(const Json& data);
    static Json Decode(std::string_view bytes);

    // Both look at the main file only: the backup of a deleted record stays, and would be read.
    void Delete(const std::string& filename) override;
    bool FileExists(const std::string& filename) override;

    // Creates the store's folder.
    std::filesystem::path GetFullPath(const std::string& filename) override;
    void SetUserFolder(const std::string& folderName) override;
    std::filesystem::path GetDirectory() override;

    bool IsAllSaved() const override { return _unsaved.empty(); }

    // Writes the record on a later frame, one request at a time.
    void Enqueue(GameSaveInfo request) { _serializeQueue.push_back(std::move(request)); }

private:
    // OtherShape is unreadable too: whole, but not the record asked for.
    enum class Outcome { Taken, Absent, Unreadable, OtherShape, Damaged };

    SaveResult Write(const std::string& filename, const Json& data) override;
    SaveResult WriteOnce(const std::string& filename, const Json& data);
    void Read(const std::string& filename, const RecordReader& take) override;
    static Outcome LoadData(const std::filesystem::path& file, const RecordReader& take);
    // A version that may still be read, by another build or once the fault has passed: it is never deleted.
    static bool IsRefused(Outcome outcome);
    void KeepAside(const std::string& filename);
    Task<> LoopCheck();

    std::deque<GameSaveInfo> _serializeQueue;
    std::string _userFolderName;
    std::map<std::string, Json> _unsaved;   // the records whose latest write failed
    std::set<std::string> _givenFromBackup; // records read from the backup, their main refused

    // A file that no write may reach, and the word that its name of its own takes.
    struct KeptVersion {
        std::string Name;
        std::string_view Word;
    };
    // Records with versions refused, or damaged with no copy given, that the next write keeps aside.
    std::map<std::string, std::vector<KeptVersion>> _keptAside;
};

} // namespace Qingya::Velk
