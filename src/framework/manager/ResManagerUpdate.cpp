// The half of ResManager that the start-up loader uses: newer content, and scenes.

#include "framework/manager/ResManager.h"
#include "platform/assets/ContentFolder.h"
#include "platform/assets/ContentUpdate.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"

namespace Qingya::Velk {
namespace {

// Fetches newer content, picks the file for an asset location, and passes scene loads and unloads
// on to Scenes. CheckUpdate returns the pending keys and their size as text, and those keys are
// what DownloadAssets then takes. Both progress and completion go through one global pair of
// handlers, so set them before a download starts.
struct DownloadHandlers {
    Action<float, std::string> Progress;
    Action<bool> Completion;
};

// The name is taken by value because the task outlives the call. The answer is read before the
// one-frame wait.
Task<bool> UnloadScene(std::string name) {
    const bool wasLoaded = Global<Scenes>().Unload(name);
    co_await NextFrame();
    co_return wasLoaded;
}

} // namespace

Task<UpdateCheck> ResManager::CheckUpdate() {
    // The cached catalog goes first, so the fetch and the pending keys after it don't start from
    // the old one.
    DeleteCatalogCache();
    if (co_await Global<ContentUpdate>().FetchCatalog()) {
        auto keys = Global<ContentUpdate>().PendingKeys();
        if (const std::int64_t size = co_await GetDownloadSize(keys); size > 0) {
            co_return UpdateCheck{true, ByteToM(size), std::move(keys)};
        }
    }
    co_return UpdateCheck{};
}

Task<std::int64_t> ResManager::GetDownloadSize(std::vector<std::string> keys) {
    co_return Global<ContentUpdate>().DownloadSize(keys);
}

Task<> ResManager::DownloadAssets(std::vector<std::string> keys, bool showPercent) {
    const auto download = Global<ContentUpdate>().Download(keys);
    const std::string total = ByteToM(download->TotalBytes);
    while (download->Status == ContentDownload::State::Running) {
        const float fraction = download->Fraction();
        // Half of a 3 MB download reports 0.5 with "50%" or "1.50MB/3.00MB".
        ProgressEvent()(fraction, showPercent ? FixedText(fraction * 100, 0) + '%'
                                              : ByteToM(download->DownloadedBytes) + "MB/" + total + "MB");
        co_await NextFrame();
    }
    // Runs once, after the loop, even when the download had already ended before the first
    // progress report.
    CompletionEvent()(download->Status == ContentDownload::State::Succeeded);
}

Action<float, std::string>& ResManager::ProgressEvent() {
    return Global<DownloadHandlers>().Progress;
}

Action<bool>& ResManager::CompletionEvent() {
    return Global<DownloadHandlers>().Completion;
}

void ResManager::DeleteCatalogCache() {
    Global<ContentUpdate>().DeleteCache();
}

std::string ResManager::ByteToM(std::int64_t bytes) {
    constexpr float PerKilo = 1.0F / 1024;
    // Dividing by 1024 twice turns 1572864 bytes into "1.50".
    return FixedText(static_cast<float>(bytes) * PerKilo * PerKilo, 2);
}

std::string ResManager::InternalIdTransformFunc(const AssetLocation& location) {
    if (!location.File.empty() && IsContainedName(location.Key)) {
        const auto local = Assets().BuiltIn().Root() / "Bundles" / location.Key;
        // With the error code overload, a failed lookup counts as no local copy instead of
        // throwing.
        if (std::error_code ignored; std::filesystem::is_regular_file(local, ignored)) {
            return local;
        }
    }
    return location.File;
}

std::shared_ptr<SceneLoad> ResManager::LoadSceneAsync(std::string key, LoadSceneMode mode,
                                                      bool activateOnLoad, int /*priority*/) {
    return Global<Scenes>().LoadAsync(std::move(key), mode, activateOnLoad);
}

Future<bool> ResManager::UnloadSceneAsync(const SceneLoad& scene) {
    return Spawn(App(), UnloadScene(scene.Name()));
}

} // namespace Qingya::Velk
