/*
 * Turns a catalog's JSON into a list of locations and back. Parse passes each entry to Add, which
 * checks it and enters it in one map under both its key and its Guid; Find reads that map, while
 * WithLabel walks the list. An exception from one entry ends Parse, so a catalog is taken whole or
 * not at all.
 */
#include "platform/assets/Catalog.h"

#include "platform/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

namespace Qingya {
namespace {

constexpr int CatalogVersion = 1;
constexpr std::size_t GuidLength = 32;
constexpr std::int64_t MaxAssetBytes = 1 << 30;
// In the order of AssetType, because a name's position is cast to the enumerator and back: "atlas"
// is at 2, as is AssetType::Atlas.
constexpr std::array<std::string_view, 6> AssetTypeNames{"text",  "sprite",   "atlas",
                                                         "audio", "skeleton", "template"};

AssetType AssetTypeNamed(const std::string& name) {
    const auto* found = std::ranges::find(AssetTypeNames, name);
    if (found == AssetTypeNames.end()) {
        throw std::runtime_error("Unknown asset type '" + name + "'");
    }
    return static_cast<AssetType>(found - AssetTypeNames.begin());
}

bool IsContentHash(std::string_view text) {
    // Hashes are compared as text with what ContentHash returns, so upper-case digits would never
    // match and are refused here.
    return text.size() == 2 * SHA256_DIGEST_LENGTH && text.find_first_not_of("0123456789abcdef") == text.npos;
}

} // namespace

Catalog Catalog::Parse(std::string_view json) {
    const auto root = nlohmann::ordered_json::parse(json);
    if (root.at("version") != CatalogVersion) {
        throw std::runtime_error("The catalog is for another version of the game");
    }
    Catalog catalog;
    for (const auto& entry : root.at("assets")) {
        AssetLocation location;
        entry.at("key").get_to(location.Key);
        location.Type = AssetTypeNamed(entry.at("type").get<std::string>());
        // From here on a field may be left out and keeps its default, but one of the wrong JSON
        // type throws.
        location.Guid = entry.value("guid", location.Guid);
        location.File = entry.value("file", location.File);
        location.Hash = entry.value("hash", location.Hash);
        location.Size = entry.value("size", location.Size);
        location.Labels = entry.value("labels", location.Labels);
        location.Extent = entry.value("extent", location.Extent);
        location.Border = entry.value("border", location.Border);
        catalog.Add(std::move(location));
    }
    return catalog;
}

std::string Catalog::ToJson() const {
    std::vector<std::string> lines;
    for (const auto& location : _locations) {
        // An ordered object keeps the fields in this order, so the same list gives the same text
        // and thus the same content version.
        nlohmann::ordered_json entry{{"key", location.Key},
                                     {"guid", location.Guid},
                                     {"type", AssetTypeNames.at(static_cast<std::size_t>(location.Type))},
                                     {"labels", location.Labels}};
        if (!location.File.empty()) {
            entry["file"] = location.File;
            entry["hash"] = location.Hash;
            entry["size"] = location.Size;
        }
        if (location.Type == AssetType::Sprite) {
            entry["extent"] = location.Extent;
            entry["border"] = location.Border;
        }
        lines.push_back(entry.dump());
    }
    return fmt::format("{{\"version\":{},\"assets\":[\n{}\n]}}\n", CatalogVersion, fmt::join(lines, ",\n"));
}

void Catalog::Add(AssetLocation location) {
    if (location.Guid.empty()) {
        // Derived from the key alone, so it stays the same from one build to the next.
        location.Guid = ContentHash(location.Key).substr(0, GuidLength);
    }
    // Keys and Guids share one map, so a key that equals another asset's Guid is refused as well.
    // The checks come before the first change, so a refused location leaves the catalog as it was.
    if (Find(location.Key) != nullptr || Find(location.Guid) != nullptr) {
        throw std::runtime_error("Two assets have the key '" + location.Key + "'");
    }
    if (!location.File.empty()) {
        if (!IsContainedName(location.File) || location.File == FileName) {
            throw std::runtime_error("The file of '" + location.Key + "' is not within the content folder");
        }
        if (!IsContentHash(location.Hash) || location.Size < 0 || location.Size > MaxAssetBytes) {
            throw std::runtime_error("The file of '" + location.Key + "' has no hash and size");
        }
    }
    // The position that push_back is about to fill. It stays right when the vector grows, whereas
    // a pointer from Find may not outlast the next Add.
    _indexByKey[location.Key] = _indexByKey[location.Guid] = _locations.size();
    _locations.push_back(std::move(location));
}

const AssetLocation* Catalog::Find(std::string_view key) const {
    const auto found = _indexByKey.find(key);
    return found == _indexByKey.end() ? nullptr : &_locations[found->second];
}

std::vector<AssetLocation> Catalog::WithLabel(std::string_view label) const {
    std::vector<AssetLocation> labelled;
    std::ranges::copy_if(_locations, std::back_inserter(labelled),
                         [label](const AssetLocation& location) { return location.HasLabel(label); });
    return labelled;
}

std::string ContentHash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits a byte, so 10 gives "0a" and the length is always 64.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Qingya
