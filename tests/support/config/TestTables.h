#pragma once

#include "config/ConfigManager.h"
#include "config/compiler/TableCompiler.h"

// Small tables for a test, written as the game's own are:
//
//     InstallTables({ShippedTable("Attr"), {"Item", R"([{"ID": 1, "Flag": "soul"}])"}});
//
// The tables live in the running Application, so a test installs them again after a restart.
namespace Qingya::Testing {

using cfg::TableSource;

// Makes these the tables of ConfigManager. A table named twice gets both sets of rows, one not named is
// empty, and references may name no row.
void InstallTables(const std::vector<TableSource>& sources);

// Makes the game's own tables those of ConfigManager, with the named ones replaced.
void InstallShippedTables(const std::vector<TableSource>& replacements = {});

// The files of those tables.
ConfigFiles ShippedFiles(const std::vector<TableSource>& replacements = {});

// The sources of the game's own tables, and the source of one that is a single file.
const std::vector<TableSource>& ShippedSources();
TableSource ShippedTable(const std::string& table);

} // namespace Qingya::Testing
