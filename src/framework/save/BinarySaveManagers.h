#pragma once

#include "framework/save/IGameSave.h"

#include <string>

// Two further stores, which keep a record unenciphered as CBOR. In both, a record that is missing or
// does not decode reads as a new default one, and one of another type throws JsonError.

namespace Qingya::Velk {

// One file a record, directly under the data folder or its user folder, which is not created.
class PersistentSaveManager final : public IGameSave {
public:
    void Delete(const std::string& filename) override;
    bool FileExists(const std::string& filename) override;
    std::filesystem::path GetFullPath(const std::string& filename) override;
    void SetUserFolder(const std::string& folderName) override;
    std::filesystem::path GetDirectory() override;

private:
    SaveResult Write(const std::string& filename, const Json& data) override;
    void Read(const std::string& filename, const RecordReader& take) override;

    std::string _userFolderName;
};

// One Base64 text a record, in the preferences. Deleting empties the text and keeps the key.
class PreferencesSaveManager final : public IGameSave {
public:
    void Delete(const std::string& filename) override;
    bool FileExists(const std::string& filename) override;
    std::filesystem::path GetFullPath(const std::string&) override { return {}; }
    void WriteToDisk() override;
    void SetUserFolder(const std::string&) override {}
    std::filesystem::path GetDirectory() override { return {}; }

private:
    SaveResult Write(const std::string& filename, const Json& data) override;
    void Read(const std::string& filename, const RecordReader& take) override;
};

} // namespace Qingya::Velk
