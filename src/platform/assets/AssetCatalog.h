#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Catalog.h"
#include "platform/core/Task.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya {

class ContentFolder;
class Sprite;
class SpriteAtlas;

// A load under way or over. Its result is null when it failed.
using AssetLoad = Future<std::shared_ptr<Asset>>;

// Finds the game's assets by key. A missing or malformed one is logged with its key and comes back as null;
// one of another type than was asked for comes back as null too.
class AssetCatalog final : public Tracked {
public:
    AssetCatalog();
    ~AssetCatalog();

    // Ends among the tasks of this frame or the next, never during the call. Loads that a finished one leads
    // to are served in the same frame, so a screen that awaits its pictures one by one still fills at once.
    AssetLoad Load(std::string key);

    template <class T = Asset>
    std::shared_ptr<T> LoadNow(std::string_view key) {
        return std::dynamic_pointer_cast<T>(Read(key, Source::Current));
    }

    // Looking up.
    bool Contains(std::string_view key);
    std::vector<AssetLocation> WithLabel(std::string_view label);

    // Built-in resources are the assets that the game came with, whatever was downloaded since. One that is
    // not there is null without a word in the log.
    template <class T = Asset>
    std::shared_ptr<T> LoadBuiltIn(std::string_view key) {
        return std::dynamic_pointer_cast<T>(Read(key, Source::BuiltIn));
    }
    // The keys that start with the folder and a slash.
    std::vector<std::string> BuiltInKeysBelow(std::string_view folder);

    // Puts an asset made in memory ahead of all content, built-in included. Tests supply theirs this way.
    void Add(std::string key, std::shared_ptr<Asset> asset, std::vector<std::string> labels = {});
    void AddText(std::string key, std::string text);

    // A sprite for a widget. Its atlas is requested too, and whoever answers by keeping the atlas spares the
    // next screen looking the sprite up again. Its pixels are kept only while something draws them.
    std::shared_ptr<Sprite> LoadWidgetSprite(std::string_view key);
    using AtlasCallback = Action<std::shared_ptr<SpriteAtlas>>;
    CallbackList<std::string, AtlasCallback> OnAtlasRequested;

    // The content in force is the last update that was installed, or else the built-in content.
    ContentFolder& BuiltIn();
    ContentFolder& Current();
    void Use(std::shared_ptr<ContentFolder> content) { _current = std::move(content); }
    // Puts the built-in content in force again, for a start that has dropped the installed update before it
    // drew anything from it.
    void UseBuiltIn();

private:
    enum class Source { Current, BuiltIn };

    std::shared_ptr<Asset> Read(std::string_view key, Source source);
    void ServeLoads();

    std::shared_ptr<ContentFolder> _builtIn;
    std::shared_ptr<ContentFolder> _current;
    Catalog _added;
    std::map<std::string, std::shared_ptr<Asset>> _addedAssets;
    std::deque<std::pair<std::string, AssetLoad>> _queued;
};

// That of the running game.
AssetCatalog& Assets();

} // namespace Qingya
