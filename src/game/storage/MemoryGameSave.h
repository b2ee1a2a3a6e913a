/*
 * Keeps each record as JSON in a map keyed by file name, so records last only as long as this
 * object.
 */
#pragma once

#include "framework/save/IGameSave.h"
#include "platform/core/Log.h"

#include <map>
#include <string>

namespace Qingya::GameLogic {

// A save store that touches no disk, for playing many lives quickly. See DravArchitecture::UseSaveStore.
class MemoryGameSave final : public Velk::IGameSave {
public:
    void Delete(const std::string& filename) override { _records.erase(filename); }
    bool FileExists(const std::string& filename) override { return _records.contains(filename); }
    std::filesystem::path GetFullPath(const std::string&) override { return {}; }
    // The user plays no part in the key, so records written before a change of user are still
    // found after it.
    void SetUserFolder(const std::string&) override {}
    std::filesystem::path GetDirectory() override { return {}; }

private:
    Velk::SaveResult Write(const std::string& filename, const Json& data) override {
        _records[filename] = data;
        return Velk::SaveResult::Saved;
    }

    void Read(const std::string& filename, const RecordReader& take) override {
        // For a name that was not written, take is not called, and at() below can count on its
        // key.
        if (FileExists(filename)) {
            Log::Guarded([&] { take(_records.at(filename)); });
        }
    }

    std::map<std::string, Json> _records;
};

} // namespace Qingya::GameLogic
