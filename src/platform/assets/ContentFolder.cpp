/*
 * Reads a folder's catalog once and makes its assets on demand. Load returns the object that
 * somebody still holds, or else has Read build it by type; atlases and skeletons call Load again
 * for their sprites, so these are shared too. Failures leave as exceptions. Load does not compare
 * a file with its hash: that is left to Verify and FindDamaged.
 */
#include "platform/assets/ContentFolder.h"

#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/canvas/Template.h"
#include "platform/core/Files.h"
#include "platform/skeleton/SkeletonData.h"

#include <stdexcept>

namespace Qingya {
namespace {

// A packager may link shared files into place.
std::string ReadContent(const std::filesystem::path& file) {
    return ReadFile(file, DefaultReadLimit, Links::Followed);
}

} // namespace

ContentFolder::ContentFolder(std::filesystem::path root) : _root(std::move(root)) {
    const std::string json = ReadContent(_root / Catalog::FileName);
    _catalog = Catalog::Parse(json);
    // Hashed from the same bytes that were parsed, so the version fits the catalog in memory even
    // if the file changes later.
    _version = ContentHash(json);
}

void ContentFolder::Verify() const {
    if (const AssetLocation* damaged = FindDamaged([](const AssetLocation&) { return true; })) {
        throw std::runtime_error("The file of '" + damaged->Key + "' is missing or does not have its hash.");
    }
}

const AssetLocation*
ContentFolder::FindDamaged(const std::function<bool(const AssetLocation&)>& chosen) const {
    for (const auto& location : _catalog.Locations()) {
        if (location.File.empty() || !chosen(location)) {
            continue;
        }
        try {
            if (ContentHash(ReadContent(PathOf(location))) != location.Hash) {
                return &location;
            }
        } catch (const std::exception&) {
            // A file that cannot be read counts as damaged and does not end the search with an
            // exception.
            return &location;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> ContentFolder::Load(std::string_view key) {
    const AssetLocation* location = _catalog.Find(key);
    if (!location) {
        throw std::runtime_error("The catalog has no such key.");
    }
    // Held weakly, so the map keeps no asset alive. It goes by the catalog's key because the
    // caller may have passed a Guid, and both must lead to one object.
    auto asset = _held[location->Key].lock();
    if (!asset) {
        _held[location->Key] = asset = Read(*location);
    }
    return asset;
}

std::shared_ptr<Asset> ContentFolder::Read(const AssetLocation& location) {
    const auto file = PathOf(location);
    const std::string name = file.stem();
    switch (location.Type) {
    case AssetType::Text:
        return std::make_shared<TextAsset>(name, ReadContent(file));
    case AssetType::Sprite:
        // The sprite is given a function and not the bytes, so a missing file has to be noticed
        // here to fail the load.
        if (!std::filesystem::is_regular_file(file)) {
            throw std::runtime_error("Its file is missing.");
        }
        return std::make_shared<Sprite>(name, Vec2{location.Extent[0], location.Extent[1]}, location.Border,
                                        [file] { return ReadContent(file); });
    case AssetType::Atlas:
        return ReadAtlas(location);
    case AssetType::Audio:
        return AudioClip::FromEncoded(name, ReadContent(file));
    case AssetType::Skeleton:
        return SkeletonData::Parse(location.Key, ReadContent(file), [this](const std::string& key) {
            const AssetLocation* part = _catalog.Find(key);
            // The type check makes the static cast valid, as Read builds a Sprite for such an
            // entry. A key that is unknown or of another type gives null.
            return part && part->Type == AssetType::Sprite ? std::static_pointer_cast<Sprite>(Load(key))
                                                           : nullptr;
        });
    case AssetType::Template:
        return Template::FromFile(name, file);
    }
    return nullptr;
}

std::shared_ptr<Asset> ContentFolder::ReadAtlas(const AssetLocation& location) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // One sprite that cannot be loaded fails the whole atlas; a label that no sprite carries gives
    // an empty one.
    for (const auto& member : _catalog.WithLabel(location.Key)) {
        if (member.Type == AssetType::Sprite) {
            sprites.push_back(std::static_pointer_cast<Sprite>(Load(member.Key)));
        }
    }
    return std::make_shared<SpriteAtlas>(location.Key, std::move(sprites));
}

} // namespace Qingya
