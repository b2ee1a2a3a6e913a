#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Qingya::ContentBuild {

struct Folders {
    std::filesystem::path Source;
    std::filesystem::path Output;
    std::filesystem::path PictureCache;
};

// Brings the output folder and its catalog up to date with the sources, on all cores, touching only what
// changed. Each generated file that exists becomes a text asset under its name without the extension.
// Returns one line for each source that could not be built; the rest is built all the same.
std::vector<std::string> Build(const Folders& folders, const std::vector<std::filesystem::path>& generated);

} // namespace Qingya::ContentBuild
