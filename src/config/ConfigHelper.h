#pragma once

#include "platform/core/Task.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Qingya {

// The bytes of each table file, by its name without the extension.
using ConfigFiles = std::map<std::string, std::vector<std::uint8_t>>;

// The container that carries every table file as one asset: a file count and a format word, then for each
// file its name, its length and its bytes.
namespace ConfigHelper {

// Loads and splits the asset "AllConfigData".
Task<ConfigFiles> LoadConfigData();

// Packs the "*.bytes" files of a folder into the container file. A failure leaves the earlier file as it was.
void CombineConfigData(const std::filesystem::path& sourceFolder, const std::filesystem::path& targetFile);

std::string Pack(const ConfigFiles& files);

// Raises cfg::TableDataError for a malformed container, or for one that ends inside a file before the last. A
// last file that is cut short keeps what there is.
ConfigFiles Unpack(std::string_view container);

} // namespace ConfigHelper

} // namespace Qingya
