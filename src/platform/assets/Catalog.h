#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya {

enum class AssetType { Text, Sprite, Atlas, Audio, Skeleton, Template };

// Where one asset is and what it must hash to.
struct AssetLocation {
    std::string Key;
    // The identity key: 32 hexadecimal digits that find the asset just as its key does.
    std::string Guid;
    AssetType Type = AssetType::Text;
    // Below the content folder. An atlas has none: it is the sprites that carry its key as a label.
    std::string File;
    std::string Hash;
    std::int64_t Size = 0;
    std::vector<std::string> Labels;

    // A sprite's width and height and its nine-slice border (left, top, right, bottom), in canvas units.
    std::array<float, 2> Extent{};
    std::array<float, 4> Border{};

    bool HasLabel(std::string_view label) const { return std::ranges::find(Labels, label) != Labels.end(); }
    bool operator==(const AssetLocation&) const = default;
};

// The index of a content folder, kept in its "catalog.json". The content build writes it; the game reads it.
class Catalog {
public:
    static constexpr std::string_view FileName = "catalog.json";

    // Throws when the text is not a catalog or breaks a rule of Add.
    static Catalog Parse(std::string_view json);
    std::string ToJson() const;

    // Gives the location an identity key if it has none. Throws std::runtime_error when a key is taken, or
    // the file could lie outside the content folder or has no hash.
    void Add(AssetLocation location);

    // By key or identity key; null when there is none.
    const AssetLocation* Find(std::string_view key) const;
    std::vector<AssetLocation> WithLabel(std::string_view label) const;
    const std::vector<AssetLocation>& Locations() const { return _locations; }

private:
    std::vector<AssetLocation> _locations;
    std::map<std::string, std::size_t, std::less<>> _indexByKey;
};

// SHA-256 in lower-case hexadecimal.
std::string ContentHash(std::string_view bytes);

} // namespace Qingya
