#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/Catalog.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Qingya {

// A folder of built content with its catalog: the game's own, or a downloaded one.
class ContentFolder {
public:
    // One without any assets.
    ContentFolder() = default;
    // Throws when the catalog is missing or malformed.
    explicit ContentFolder(std::filesystem::path root);

    const Catalog& Index() const { return _catalog; }
    // Tells one state of the content from another: the hash of its catalog file.
    const std::string& Version() const { return _version; }
    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path PathOf(const AssetLocation& location) const { return _root / location.File; }

    // Throws unless every file is there and has its hash.
    void Verify() const;
    // The first of the chosen assets whose file is missing, cannot be read or does not have its hash; null
    // when they are all intact. It reads every chosen file, so it is for a start and not for each load.
    const AssetLocation* FindDamaged(const std::function<bool(const AssetLocation&)>& chosen) const;

    // The same object for as long as anybody holds it. Throws when the asset is missing or malformed.
    std::shared_ptr<Asset> Load(std::string_view key);

private:
    std::shared_ptr<Asset> Read(const AssetLocation& location);
    std::shared_ptr<Asset> ReadAtlas(const AssetLocation& location);

    std::filesystem::path _root;
    std::string _version;
    Catalog _catalog;
    std::map<std::string, std::weak_ptr<Asset>> _held;
};

} // namespace Qingya
