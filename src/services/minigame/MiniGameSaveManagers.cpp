#include "services/minigame/MiniGameSaveManagers.h"

#include "framework/save/UniversalSaveManager.h"

namespace Qingya::Services {

void MiniGameSaveManager::Read(const std::string& filename, const RecordReader& take) {
    for (const std::string& name : {filename, Velk::UniversalSaveManager::GetBackupFilename(filename)}) {
        if (FileExists(name)) {
            if (LoadData(name, take)) {
                return;
            }
            Delete(name);
        }
    }
}

bool MiniGameSaveManager::LoadData(const std::string& filename, const RecordReader& take) const {
    try {
        const std::optional<Json> record = _host->Load(filename);
        if (record) {
            take(*record);
        }
        return record.has_value();
    } catch (const JsonError&) {
        return false;
    }
}

WeChatSaveManager::WeChatSaveManager(std::shared_ptr<IMiniGameStorage> host)
    : MiniGameSaveManager(std::move(host)) {
    Detach(*this, LoopCheck());
}

Task<> WeChatSaveManager::LoopCheck() {
    while (true) {
        if (!_isSaving && !_serializeQueue.empty()) {
            _serializeQueue.pop_front();
            _isSaving = true;
        }
        co_await WaitFrames(2);
    }
}

} // namespace Qingya::Services
