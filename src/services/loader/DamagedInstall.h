#pragma once

#include "platform/assets/Catalog.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Qingya::Services {

// What the player is told when a file of the game's own is missing or altered: its name, and what to do.
std::string DamagedInstallMessage(std::string_view file);

// Why the game cannot start before its window could show the loader. The message is the player's.
class DamagedInstallError final : public std::runtime_error {
public:
    explicit DamagedInstallError(std::string_view file) : std::runtime_error(DamagedInstallMessage(file)) {}
};

// The first of the chosen files of the built-in content that is missing or not the one that the catalog
// names, logged as an error; null when they are all intact. It reads every chosen file.
const AssetLocation* FindDamagedBuiltInFile(const std::function<bool(const AssetLocation&)>& chosen);

// The first of the chosen templates of the content in force, or of the kit's files, that cannot be built,
// logged as an error with why; null when they all can. It compiles every chosen one, and needs no window.
const AssetLocation* FindUnbuildableTemplate(const std::function<bool(const AssetLocation&)>& chosen);

} // namespace Qingya::Services
