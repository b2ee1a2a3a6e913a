#pragma once

#include "platform/assets/Catalog.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qingya {

class ContentFolder;

// How far a download of content has got.
struct ContentDownload {
    enum class State { Running, Succeeded, Failed };

    float Fraction() const;

    State Status = State::Running;
    std::int64_t DownloadedBytes = 0;
    std::int64_t TotalBytes = 0;
};

// Brings newer content from the address in "ContentSetting".
//
// Templates are code, so nothing is taken from an insecure address and nothing is used before it has matched
// its hash. The new content is put together in a cache folder and comes into force all at once, when its last
// file is there; until then, and after any failure, the previous content stays.
class ContentUpdate final : public Tracked {
public:
    // The update that an earlier run installed over this very built-in content, if it is still intact.
    static std::shared_ptr<ContentFolder> OpenInstalled(const ContentFolder& builtIn);
    // Forgets the installed update, which the game cannot start from although it is intact, so that the next
    // start runs on the built-in content. What is in force now stays so until then.
    static void DropInstalled();

    // Fetches the remote catalog. True when it differs from the one in force; it is then pending, or in force
    // already if it needs no file that is not here.
    Task<bool> FetchCatalog();
    std::vector<std::string> PendingKeys() const;

    // The files of the pending catalog that these keys need and that are not here yet.
    std::int64_t DownloadSize(const std::vector<std::string>& keys) const;
    std::shared_ptr<const ContentDownload> Download(const std::vector<std::string>& keys);

    // Forgets the pending catalog and what was downloaded for it. Never throws and follows no symbolic link.
    void DeleteCache();

private:
    struct Pending {
        std::string Address;
        std::string Json;
        Catalog Index;
    };

    std::vector<AssetLocation> Missing(const std::vector<std::string>& keys) const;
    Task<> Fetch(std::vector<AssetLocation> files, std::shared_ptr<ContentDownload> download);
    Task<> FetchFile(AssetLocation file, std::shared_ptr<ContentDownload> download);
    void InstallIfComplete();
    void Abandon();
    void StopDownload();

    std::optional<Pending> _pending;
    std::shared_ptr<ContentDownload> _download;
    LatestRequest _fetching;
};

} // namespace Qingya
