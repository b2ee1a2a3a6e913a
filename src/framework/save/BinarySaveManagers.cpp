#include "framework/save/BinarySaveManagers.h"

#include "framework/security/Base64.h"
#include "platform/core/Application.h"
#include "platform/core/Files.h"
#include "platform/storage/Preferences.h"

namespace Qingya::Velk {
namespace {

std::string ToBinary(const Json& data) {
    std::string bytes;
    Json::to_cbor(data, bytes);
    return bytes;
}

// Null, which reads as a default record, for bytes that do not decode.
Json FromBinary(const std::string& bytes) {
    Json data;
    Log::Guarded([&] { data = Json::from_cbor(bytes); });
    return data;
}

} // namespace

void PersistentSaveManager::Delete(const std::string& filename) {
    std::filesystem::remove(GetFullPath(filename));
}

bool PersistentSaveManager::FileExists(const std::string& filename) {
    return std::filesystem::is_regular_file(GetFullPath(filename));
}

std::filesystem::path PersistentSaveManager::GetFullPath(const std::string& filename) {
    return GetDirectory() / CheckedSaveName(filename);
}

void PersistentSaveManager::SetUserFolder(const std::string& folderName) {
    _userFolderName = CheckedSaveName(folderName);
}

std::filesystem::path PersistentSaveManager::GetDirectory() {
    return App().Settings().DataFolder / _userFolderName;
}

SaveResult PersistentSaveManager::Write(const std::string& filename, const Json& data) {
    ReplaceFile(GetFullPath(filename), ToBinary(data));
    return SaveResult::Saved;
}

void PersistentSaveManager::Read(const std::string& filename, const RecordReader& take) {
    take(FileExists(filename) ? FromBinary(ReadFile(GetFullPath(filename))) : Json());
}

void PreferencesSaveManager::Delete(const std::string& filename) {
    if (Prefs().HasKey(filename)) {
        Prefs().SetString(filename, "");
    }
}

bool PreferencesSaveManager::FileExists(const std::string& filename) {
    return !Prefs().GetString(filename).empty();
}

void PreferencesSaveManager::WriteToDisk() {
    Prefs().Save();
}

SaveResult PreferencesSaveManager::Write(const std::string& filename, const Json& data) {
    Prefs().SetString(filename, Base64::Encode(ToBinary(data)));
    return SaveResult::Saved;
}

void PreferencesSaveManager::Read(const std::string& filename, const RecordReader& take) {
    take(FileExists(filename) ? FromBinary(Base64::Decode(Prefs().GetString(filename))) : Json());
}

} // namespace Qingya::Velk
