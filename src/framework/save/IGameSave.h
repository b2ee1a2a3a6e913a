#pragma once

#include "framework/architecture/Roles.h"
#include "framework/save/SaveResult.h"
#include "platform/core/Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Qingya::Velk {

// Throws JsonError unless an object holds every field of the record, or most of its keys name them. A
// newer version of it holds every field and what that build added beside them; an older one lacks a few
// fields and holds little else; another record may share a "uid" and a few more keys with it, but never
// all of its fields, and holds at least as many keys that are its own. An empty object is this record
// with its defaults.
void ExpectOwnKeys(std::size_t ownKeys, std::size_t fields, std::size_t keys);

template <class T>
void ExpectOwnFields(const Json& json) {
    if constexpr (Record<T>) {
        if (json.is_object() && !json.empty()) {
            std::size_t own = 0;
            std::size_t fields = 0;
            ForEachField(T{}, [&](std::string_view name, const auto&) {
                ++fields;
                own += json.contains(name) ? 1 : 0;
            });
            ExpectOwnKeys(own, fields, json.size());
        }
    }
}

// A store of named records. A record or folder name that is absolute or holds ".." is refused.
class IGameSave : public IUtility {
public:
    // Never throws: a failure is logged, and answered.
    template <class T>
    SaveResult Serialize(const std::string& filename, const T& data) {
        return Write(filename, ToJson(data));
    }

    // Nothing when no readable version is left; each store says what a missing record gives. Another
    // record's version is not this one's, though every field it lacks would take its default.
    template <class T>
    std::optional<T> Deserialize(const std::string& filename) {
        std::optional<T> record;
        Read(filename, [&](const Json& json) {
            ExpectOwnFields<T>(json);
            record = FromJson<T>(json);
        });
        return record;
    }

    virtual void Delete(const std::string& filename) = 0;
    virtual bool FileExists(const std::string& filename) = 0;
    virtual std::filesystem::path GetFullPath(const std::string& filename) = 0;
    virtual void WriteToDisk() {}
    virtual void SetUserFolder(const std::string& folderName) = 0;
    virtual std::filesystem::path GetDirectory() = 0;

    // Whether every record written is on the disk as written last. A store that can fail keeps what it
    // could not write, and tries again.
    virtual bool IsAllSaved() const { return true; }

    // Told how each attempt to write a record ended, retries included.
    Action<const std::string&, SaveResult> OnWritten;

protected:
    // Takes a stored version, or throws JsonError when it is not the record asked for.
    using RecordReader = Action<const Json&>;

    virtual SaveResult Write(const std::string& filename, const Json& data) = 0;
    virtual void Read(const std::string& filename, const RecordReader& take) = 0;
};

// A write that waits its turn.
struct GameSaveInfo {
    std::string filename;
    Json data;
};

// The name as it stands; throws std::invalid_argument if it could leave the store's folder.
const std::string& CheckedSaveName(const std::string& name);

} // namespace Qingya::Velk
