#pragma once

#include "framework/save/IGameSave.h"
#include "platform/core/Task.h"

#include <deque>
#include <memory>

// Save stores for a build that runs inside a mini-game host. The game registers neither.

namespace Qingya::Services {

// The host's storage. As it stands it is that of a device without a host: it holds nothing.
class IMiniGameStorage {
public:
    virtual ~IMiniGameStorage() = default;
    virtual bool Exists(const std::string& /*filename*/) { return false; }
    virtual std::optional<Json> Load(const std::string& /*filename*/) { return std::nullopt; }
    virtual void Delete(const std::string& /*filename*/) {}
};

// Reads a record, or else its backup, and deletes whichever is there but cannot be read. It writes nothing.
class MiniGameSaveManager : public Velk::IGameSave {
public:
    explicit MiniGameSaveManager(
        std::shared_ptr<IMiniGameStorage> host = std::make_shared<IMiniGameStorage>())
        : _host(std::move(host)) {}

    void Delete(const std::string& filename) override { _host->Delete(filename); }
    bool FileExists(const std::string& filename) override { return _host->Exists(filename); }
    std::filesystem::path GetFullPath(const std::string&) override { return {}; }
    void SetUserFolder(const std::string&) override {}
    std::filesystem::path GetDirectory() override { return {}; }

private:
    Velk::SaveResult Write(const std::string&, const Json&) override { return Velk::SaveResult::Saved; }
    void Read(const std::string& filename, const RecordReader& take) override;
    bool LoadData(const std::string& filename, const RecordReader& take) const;

    std::shared_ptr<IMiniGameStorage> _host;
};

class ByteDanceSaveManager final : public MiniGameSaveManager {
public:
    using MiniGameSaveManager::MiniGameSaveManager;
};

// Its host takes one write at a time, so it has a queue; without a host nothing is ever put into it.
class WeChatSaveManager final : public MiniGameSaveManager, public Tracked {
public:
    explicit WeChatSaveManager(std::shared_ptr<IMiniGameStorage> host = std::make_shared<IMiniGameStorage>());

    void SetUserFolder(const std::string& folderName) override { _userFolderName = folderName; }

private:
    Task<> LoopCheck();

    std::deque<Velk::GameSaveInfo> _serializeQueue;
    bool _isSaving = false;
    std::string _userFolderName;
};

} // namespace Qingya::Services
