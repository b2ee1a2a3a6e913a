/*
 * Looks a key up among the assets added in memory first, then in a content folder. Each folder is
 * opened on first use: an unreadable built-in one is replaced by an empty folder, and the current
 * one is the built-in one when no update can be opened. Load only queues its key; the frame
 * handler serves the queue through Read, which LoadNow calls at once. Read logs an exception and
 * returns null in its place.
 */
#include "platform/assets/AssetCatalog.h"

#include "platform/assets/ContentFolder.h"
#include "platform/assets/ContentUpdate.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Application.h"

#include <set>

namespace Qingya {
namespace {

// Enough for any screen, and an end to a task that would load for ever without letting the frame go.
constexpr int MaxLoadsPerFrame = 256;

std::filesystem::path BuiltInContentPath() {
    const auto& chosen = App().Settings().ContentFolder;
    // Beside the program itself, whatever the working directory: /opt/game/run gives
    // /opt/game/content.
    return chosen.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"
                          : chosen;
}

} // namespace

AssetCatalog::AssetCatalog() {
    App().OnFrame(FramePhase::Tasks).Add({this, &AssetCatalog::ServeLoads});
}

AssetCatalog::~AssetCatalog() = default;

AssetLoad AssetCatalog::Load(std::string key) {
    return _queued.emplace_back(std::move(key), AssetLoad()).second;
}

bool AssetCatalog::Contains(std::string_view key) {
    // Only the indexes are asked, so a key whose file is damaged still counts.
    return _added.Find(key) || Current().Index().Find(key);
}

std::vector<AssetLocation> AssetCatalog::WithLabel(std::string_view label) {
    auto locations = _added.WithLabel(label);
    for (auto& location : Current().Index().WithLabel(label)) {
        // An added asset hides the content's asset of the same key even when it lacks the label.
        if (!_added.Find(location.Key)) {
            locations.push_back(std::move(location));
        }
    }
    return locations;
}

std::vector<std::string> AssetCatalog::BuiltInKeysBelow(std::string_view folder) {
    // The slash keeps "BGM" from matching "BGMOld/Theme.mp3".
    const std::string prefix = std::string(folder) + '/';
    std::set<std::string> keys;
    for (const Catalog* catalog : {&std::as_const(_added), &BuiltIn().Index()}) {
        for (const auto& location : catalog->Locations()) {
            if (location.Key.starts_with(prefix)) {
                keys.insert(location.Key);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

void AssetCatalog::Add(std::string key, std::shared_ptr<Asset> asset, std::vector<std::string> labels) {
    // Catalog::Add throws on a taken key, so adding again only swaps the asset and leaves the
    // first labels.
    if (!_added.Find(key)) {
        _added.Add({.Key = key, .Labels = std::move(labels)});
    }
    _addedAssets[std::move(key)] = std::move(asset);
}

void AssetCatalog::AddText(std::string key, std::string text) {
    auto asset = std::make_shared<TextAsset>(key, std::move(text));
    Add(std::move(key), std::move(asset));
}

std::shared_ptr<Sprite> AssetCatalog::LoadWidgetSprite(std::string_view key) {
    const std::string atlas(key.substr(0, key.find('[')));
    // "CommonAtlas[Star]" gives "CommonAtlas". Without a bracket the whole key comes back, and
    // nothing is requested.
    if (atlas != key && !OnAtlasRequested.IsEmpty() && Contains(atlas)) {
        OnAtlasRequested(atlas, {});
    }
    return LoadNow<Sprite>(key);
}

ContentFolder& AssetCatalog::BuiltIn() {
    if (!_builtIn) {
        try {
            _builtIn = std::make_shared<ContentFolder>(BuiltInContentPath());
        } catch (const std::exception& failure) {
            Log::Error("The game's content cannot be read: its {} is missing or malformed: {}",
                       Catalog::FileName, failure.what());
            _builtIn = std::make_shared<ContentFolder>();
        }
    }
    return *_builtIn;
}

ContentFolder& AssetCatalog::Current() {
    if (!_current) {
        // BuiltIn() has filled _builtIn by the time the next line falls back on it.
        const auto installed = ContentUpdate::OpenInstalled(BuiltIn());
        _current = installed ? installed : _builtIn;
    }
    return *_current;
}

void AssetCatalog::UseBuiltIn() {
    // Without this call _builtIn could still be null, and Current() would look for an installed
    // update after all.
    BuiltIn();
    _current = _builtIn;
}

std::shared_ptr<Asset> AssetCatalog::Read(std::string_view key, Source source) {
    if (const AssetLocation* added = _added.Find(key)) {
        // The key asked for may be a Guid, so the asset is fetched by the location's own key.
        return _addedAssets.at(added->Key);
    }
    if (source == Source::BuiltIn && !BuiltIn().Index().Find(key)) {
        return nullptr;
    }
    try {
        return (source == Source::BuiltIn ? BuiltIn() : Current()).Load(key);
    } catch (const std::exception& failure) {
        Log::Error("The asset '{}' cannot be loaded: {}", key, failure.what());
        return nullptr;
    }
}

void AssetCatalog::ServeLoads() {
    for (int served = 0; served < MaxLoadsPerFrame && !_queued.empty(); ++served) {
        const auto [key, load] = std::move(_queued.front());
        // Taken off before it is resolved, since whoever awaits it may queue more loads at once.
        _queued.pop_front();
        load.Resolve(LoadNow(key));
    }
}

AssetCatalog& Assets() {
    return Global<AssetCatalog>();
}

} // namespace Qingya
