/*
 * Loads an SVG, fills in its included parts, reads its size and border from the root element, and
 * turns it into a PNG with the external program rsvg-convert. The PNG is cached under a hash of
 * the completed text, so a changed part also leads to a new picture. A lock file per hash keeps
 * builds that run at once from doing the same work.
 */
#include "Picture.h"

#include "platform/assets/Catalog.h"
#include "platform/core/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Qingya::ContentBuild {
namespace {

namespace fs = std::filesystem;

constexpr int MaxIncludeDepth = 8;

std::string WithParts(std::string svg, const fs::path& partsFolder, int depth = 0) {
    constexpr std::string_view Open = "<!-- include ";
    constexpr std::string_view Close = " -->";
    for (auto start = svg.find(Open); start != svg.npos; start = svg.find(Open, start)) {
        const auto end = svg.find(Close, start + Open.size());
        if (end == svg.npos) {
            throw std::runtime_error("an include is not closed");
        }
        const auto name = svg.substr(start + Open.size(), end - start - Open.size());
        // The depth counts nesting and not names: eight levels of parts are filled in, and an
        // include found in the eighth throws. This is what ends a circle of includes.
        if (depth == MaxIncludeDepth) {
            throw std::runtime_error("the part '" + name + "' includes itself");
        }
        const auto part = WithParts(ReadFile(partsFolder / (name + ".svg")), partsFolder, depth + 1);
        svg.replace(start, end + Close.size() - start, part);
        // The part has had its own includes filled in already, so the search goes on behind it.
        start += part.size();
    }
    return svg;
}

// The four numbers of an attribute of the root element.
std::optional<std::array<float, 4>> RootAttribute(std::string_view svg, const std::string& name) {
    // Without an <svg> the position is clamped to the end, which gives an empty root and no
    // attribute instead of an out-of-range error.
    const auto start = std::min(svg.find("<svg"), svg.size());
    const auto root = svg.substr(start, svg.find('>', start) - start);
    const auto attribute = root.find(name + '=');
    if (attribute == root.npos) {
        return std::nullopt;
    }
    // The 2 skips the equals sign and the opening quote. From viewBox="0 0 64 32" the text then
    // starts at the first 0, and reading stops after the fourth number, so the closing quote does
    // no harm.
    std::string value(root.substr(std::min(attribute + name.size() + 2, root.size())));
    std::ranges::replace(value, ',', ' ');
    std::array<float, 4> numbers{};
    if (!(std::istringstream(value) >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3])) {
        throw std::runtime_error(name + " needs four numbers");
    }
    return numbers;
}

// Takes the words by value because the argument array needs writable characters. No shell is
// involved, so paths need no quoting.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (auto& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return ::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

Picture::Picture(const fs::path& file, const fs::path& partsFolder)
    : _svg(WithParts(ReadFile(file), partsFolder)) {
    const auto viewBox = RootAttribute(_svg, "viewBox");
    if (!viewBox) {
        throw std::runtime_error("the <svg> element has no viewBox");
    }
    // A viewBox of "0 0 64 32" gives the extent {64, 32}, and a missing data-border leaves four
    // zeros.
    _extent = {(*viewBox)[2], (*viewBox)[3]};
    _border = RootAttribute(_svg, "data-border").value_or(_border);
}

std::string Picture::Rasterise(const fs::path& cacheFolder) const {
    const std::string stem = cacheFolder / ContentHash(_svg);
    const std::string png = stem + ".png";
    if (fs::exists(png)) {
        return ReadFile(png);
    }

    const std::string lockFile = stem + ".lock";
    const OpenFile lock(lockFile, O_RDWR | O_CREAT);
    ::flock(lock.Descriptor(), LOCK_EX);
    // Another build may have made the picture while this one waited for the lock.
    if (!fs::exists(png)) {
        const std::string source = stem + ".svg";
        const std::string draft = stem + ".draft";
        WriteFile(source, _svg);
        if (!Run({"rsvg-convert", "--format=png", "--output", draft, source})) {
            throw std::runtime_error("rsvg-convert failed on " + source);
        }
        ReplaceFile(png, ReadFile(draft));
        fs::remove(source);
        fs::remove(draft);
    }
    fs::remove(lockFile);
    return ReadFile(png);
}

} // namespace Qingya::ContentBuild
