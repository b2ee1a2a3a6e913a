#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace Qingya::ContentBuild {

// An SVG source with its `<!-- include NAME -->` lines filled in.
class Picture {
public:
    // Throws when the file or a part is missing, or the root element has no viewBox.
    Picture(const std::filesystem::path& file, const std::filesystem::path& partsFolder);

    // In canvas units: the viewBox's width and height, and data-border="left top right bottom".
    const std::array<float, 2>& Extent() const { return _extent; }
    const std::array<float, 4>& Border() const { return _border; }

    // The picture as PNG. Rasterising takes up to seconds, so the result is kept in the cache under the hash
    // of the source; builds that share the cache and run at once wait for each other instead of repeating it.
    std::string Rasterise(const std::filesystem::path& cacheFolder) const;

private:
    std::string _svg;
    std::array<float, 2> _extent{};
    std::array<float, 4> _border{};
};

} // namespace Qingya::ContentBuild
