#pragma once

#include "framework/save/IGameSave.h"

#include <optional>
#include <string>

namespace Qingya::GameLogic {

// Reads and writes the records that outlive a life, one file each.
class OutSideGameStorageUtility final : public Velk::IUtility {
public:
    explicit OutSideGameStorageUtility(Velk::IGameSave& gameSave) : _iGameSave(gameSave) {}

    // Every write is immediate, whatever is asked for.
    template <class T>
    void SaveData(const std::string& filename, const T& record, [[maybe_unused]] bool immediate = true) {
        _iGameSave.Serialize(filename, record);
    }

    // Nothing when the file is missing or unreadable.
    template <class T>
    std::optional<T> LoadData(const std::string& filename) {
        return _iGameSave.Deserialize<T>(filename);
    }

    bool FileExists(const std::string& filename) { return _iGameSave.FileExists(filename); }

private:
    Velk::IGameSave& _iGameSave;
};

} // namespace Qingya::GameLogic
