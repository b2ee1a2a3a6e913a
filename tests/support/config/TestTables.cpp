/*
 * Encodes table sources and loads them into ConfigManager, either a test's own alone or the game's
 * own with some replaced. The game's own are read and encoded once, at first use, and kept in
 * function statics.
 */
#include "support/config/TestTables.h"

#include <algorithm>

namespace Qingya::Testing {

void InstallTables(const std::vector<TableSource>& sources) {
    ConfigManager::Instance().Load(cfg::EncodeTables(sources));
}

void InstallShippedTables(const std::vector<TableSource>& replacements) {
    ConfigManager::Instance().Load(ShippedFiles(replacements));
}

ConfigFiles ShippedFiles(const std::vector<TableSource>& replacements) {
    static const ConfigFiles Shipped = cfg::EncodeTables(ShippedSources());
    ConfigFiles files = Shipped;
    const ConfigFiles replaced = cfg::EncodeTables(replacements);
    // Only the files of tables named in the replacements are copied over. Encoding gives empty
    // tables for the rest, which would wipe out the shipped rows. The Tables object here only
    // supplies names and types.
    ForEachField(cfg::Tables(), [&]<class Table>(std::string_view name, const Table&) {
        if (std::ranges::count(replacements, name, &TableSource::Table) > 0) {
            const std::string file = cfg::TableFileName(Table::RegistryName);
            files[file] = replaced.at(file);
        }
    });
    return files;
}

const std::vector<TableSource>& ShippedSources() {
    static const std::vector<TableSource> Sources = cfg::ReadTableSources(QINGYA_TABLE_SOURCES);
    return Sources;
}

TableSource ShippedTable(const std::string& table) {
    const auto found = std::ranges::find(ShippedSources(), table + ".json", &TableSource::File);
    if (found == ShippedSources().end()) {
        throw std::out_of_range("There is no table source " + table + ".json.");
    }
    return *found;
}

} // namespace Qingya::Testing
