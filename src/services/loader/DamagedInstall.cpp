/*
 * Finds the first chosen content file that would keep the game from starting, and words the
 * message for the player. One search holds built-in files to their catalog, the other compiles the
 * .qml templates of the content in force.
 */
#include "services/loader/DamagedInstall.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentFolder.h"
#include "platform/canvas/Template.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Qingya::Services {

std::string DamagedInstallMessage(std::string_view file) {
    return fmt::format("游戏数据已损坏，青崖岁时记无法启动。\n损坏的是 {}。\n请重新安装游戏。", file);
}

const AssetLocation* FindDamagedBuiltInFile(const std::function<bool(const AssetLocation&)>& chosen) {
    const AssetLocation* damaged = Assets().BuiltIn().FindDamaged(chosen);
    if (damaged) {
        Log::Error("The file {} of '{}' is not the one that the catalog names: it is missing or altered.",
                   damaged->File, damaged->Key);
    }
    return damaged;
}

const AssetLocation* FindUnbuildableTemplate(const std::function<bool(const AssetLocation&)>& chosen) {
    const ContentFolder& content = Assets().Current();
    TemplateCheck check;
    for (const auto& location : content.Index().Locations()) {
        // The kit's files are texts to the catalog, and the window reads them for itself.
        if (!location.File.ends_with(".qml") || !chosen(location)) {
            continue;
        }
        // A template that does not compile throws, and the first such failure becomes the result,
        // so later templates are not tried.
        try {
            check.Compile(content.PathOf(location));
        } catch (const std::exception& failure) {
            Log::Error("The template {} of '{}' cannot be built: {}", location.File, location.Key,
                       failure.what());
            // Points into the index of the content in force, not to a copy.
            return &location;
        }
    }
    return nullptr;
}

} // namespace Qingya::Services
