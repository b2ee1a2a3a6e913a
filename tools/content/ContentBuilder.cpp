/*
 * Turns the source tree into the output folder and its catalog. Each source is classified by its
 * path into a job. Worker threads then read or rasterise the jobs and write the results, and a
 * single thread enters the finished ones in the catalog. A failure is kept in its job, so one bad
 * source does not stop the others. Output files that the new catalog does not list are removed
 * last.
 */
#include "ContentBuilder.h"

#include "Picture.h"
#include "platform/assets/Catalog.h"
#include "platform/core/Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace Qingya::ContentBuild {
namespace {

namespace fs = std::filesystem;

// One source on its way to the output. An empty Error means that it has not failed so far.
struct Job {
    fs::path Source;
    AssetLocation Location;
    std::string Error;
};

// Fills in what the path alone decides. Hash, size and extent are added by Perform, and Enter
// relies on there being a first label.
AssetLocation MakeLocation(AssetType type, std::string key, std::string file, std::string label) {
    AssetLocation location;
    location.Type = type;
    location.Key = std::move(key);
    location.File = std::move(file);
    location.Labels = {std::move(label)};
    return location;
}

// What a file of content/ becomes; docs/content.md has the same rules as a table.
std::optional<AssetLocation> Classify(const fs::path& relative) {
    // For art/icons/sword.svg, top is "art", folder "icons", name "sword" and pathKey
    // "icons/sword".
    const std::string top = *relative.begin();
    const std::string folder = relative.parent_path().filename();
    const std::string name = relative.stem();
    const auto extension = relative.extension();
    const std::string pathKey = relative.lexically_relative(top).replace_extension();

    if (top == "art" && extension == ".svg" && !pathKey.starts_with("parts/")) {
        // That file gets the key "icons[sword]" and the output art/icons/sword.png, while
        // art/pictures/sky.svg is just "sky".
        const auto key = folder == "pictures" ? name : folder + '[' + name + ']';
        return MakeLocation(AssetType::Sprite, key, fs::path(relative).replace_extension(".png"), folder);
    }
    if (top == "animations" && extension == ".json") {
        return MakeLocation(AssetType::Skeleton, name + "_SkeletonData", relative, top);
    }
    if (top == "sound" && extension == ".ogg") {
        // The tables and the screens ask for every clip as ".mp3", whatever its encoding.
        return MakeLocation(AssetType::Audio, pathKey + ".mp3", relative, folder);
    }
    if (top == "screens" && extension != ".md") {
        // The kit is imported by templates, never loaded by key; its path keeps it clear of their names.
        return extension == ".qml" && !pathKey.starts_with("kit/")
                   ? MakeLocation(AssetType::Template, name, relative, top)
                   : MakeLocation(AssetType::Text, relative, relative, "kit");
    }
    if ((top == "text" && extension == ".txt") || (top == "settings" && extension == ".json")) {
        return MakeLocation(AssetType::Text, pathKey, relative, top);
    }
    // A file that fits no rule is left out without an error.
    return std::nullopt;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Directories are walked in no defined order, so sorting keeps the jobs, the catalog entries
    // and the error lines the same from run to run.
    std::ranges::sort(files);
    return files;
}

// Not through ReplaceFile: every user may read these.
void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    if (fs::exists(file) && ReadFile(file) == bytes) {
        return;
    }
    fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and a reader
    // finds either the old file or the whole new one. A draft left by a failed write is not in the
    // catalog, so RemoveUnlisted clears it.
    const auto draft = file.string() + ".draft";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + draft);
    }
    fs::rename(draft, file);
}

// The error is caught here because an exception leaving a worker thread would end the program.
void Perform(Job& job, const Folders& folders) try {
    auto& location = job.Location;
    std::string bytes;
    if (location.Type == AssetType::Sprite) {
        const Picture picture(job.Source, folders.Source / "art/parts");
        location.Extent = picture.Extent();
        location.Border = picture.Border();
        bytes = picture.Rasterise(folders.PictureCache);
    } else {
        bytes = ReadFile(job.Source);
    }
    // Hash and size describe the bytes that are written, which for a sprite means the PNG and not
    // its SVG source.
    location.Hash = ContentHash(bytes);
    location.Size = std::ssize(bytes);
    WriteIfChanged(folders.Output / location.File, bytes);
} catch (const std::exception& error) {
    job.Error = error.what();
}

void PerformAll(std::vector<Job>& jobs, const Folders& folders) {
    // The shared counter hands out each index once, so no two threads touch the same job and no
    // lock is needed. It is declared before the workers because they are destroyed first, and a
    // jthread joins on destruction: the function returns when all jobs are done.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, and there must still be one worker.
    while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
        workers.emplace_back([&] {
            for (auto index = next++; index < jobs.size(); index = next++) {
                Perform(jobs[index], folders);
            }
        });
    }
}

// Adds a job's asset, and the atlas of a sprite that is the first of it.
void Enter(Job& job, Catalog& catalog) try {
    catalog.Add(job.Location);
    // "icons[sword]" starts with its label and a bracket, so it belongs to the atlas "icons". A
    // key from the pictures folder has no bracket and adds no atlas.
    if (const auto& atlas = job.Location.Labels.front(); job.Location.Key.starts_with(atlas + '[')) {
        if (const auto* listed = catalog.Find(atlas); listed == nullptr || listed->Type != AssetType::Atlas) {
            catalog.Add(MakeLocation(AssetType::Atlas, atlas, "", "atlases"));
        }
    }
} catch (const std::exception& error) {
    job.Error = error.what();
}

void RemoveUnlisted(const fs::path& output, const Catalog& catalog) {
    // The catalog does not list itself, so without this first entry it would be deleted. A source
    // that failed is not listed either, so its earlier output goes too.
    std::set<fs::path> listed{Catalog::FileName};
    for (const auto& location : catalog.Locations()) {
        listed.insert(location.File);
    }
    for (const auto& file : FilesBelow(output)) {
        if (!listed.contains(file)) {
            fs::remove(output / file);
        }
    }
}

} // namespace

std::vector<std::string> Build(const Folders& folders, const std::vector<fs::path>& generated) {
    fs::create_directories(folders.PictureCache);

    std::vector<Job> jobs;
    for (const auto& relative : FilesBelow(folders.Source)) {
        if (auto location = Classify(relative)) {
            jobs.push_back({folders.Source / relative, std::move(*location), {}});
        }
    }
    for (const auto& file : generated) {
        if (fs::exists(file)) {
            jobs.push_back(
                {file, MakeLocation(AssetType::Text, file.stem(), "data" / file.filename(), "data"), {}});
        }
    }
    PerformAll(jobs, folders);

    Catalog catalog;
    std::vector<std::string> errors;
    // Runs on one thread and in job order, so the catalog needs no locking.
    for (auto& job : jobs) {
        if (job.Error.empty()) {
            Enter(job, catalog);
        }
        // Not an else of the check above, because Enter can set the error as well.
        if (!job.Error.empty()) {
            errors.push_back(job.Source.string() + ": " + job.Error);
        }
    }
    // Written before anything is deleted, so a build that stops in between leaves surplus files
    // but no entry for a file just removed.
    WriteIfChanged(folders.Output / Catalog::FileName, catalog.ToJson());
    RemoveUnlisted(folders.Output, catalog);
    return errors;
}

} // namespace Qingya::ContentBuild
