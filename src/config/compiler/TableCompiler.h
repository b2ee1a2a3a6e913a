#pragma once

#include "config/ConfigHelper.h"

#include <stdexcept>

// Turns the readable sources of the tables into the bytes that the game reads.
//
// A source is a JSON array of rows. Enumerations are written by name, a polymorphic record names its kind in
// "$type", a vector is [x, y], a map is an object, and an omitted field is zero or empty.
namespace Qingya::cfg {

struct TableSource {
    std::string Table; // the table's class, such as "PlotWorld"
    std::string Text;
    std::string File = Table + ".json"; // for messages
};

// Everything that is wrong with the sources, one problem a line.
class TableSourceError : public std::runtime_error {
public:
    explicit TableSourceError(const std::vector<std::string>& problems);
};

// Every "<Table>.json" and "<Table>/*.json" of a folder, in name order.
std::vector<TableSource> ReadTableSources(const std::filesystem::path& folder);

// All the table files. A table's sources are joined in the order given; one without any is empty.
// Refuses unknown names, wrong types and repeated keys.
ConfigFiles EncodeTables(const std::vector<TableSource>& sources);

// As EncodeTables, and also refuses a reference to no row.
ConfigFiles CompileTables(const std::vector<TableSource>& sources);

// Writes the table files into a folder beside the container, and packs them.
void WriteContainer(const ConfigFiles& files, const std::filesystem::path& container);

} // namespace Qingya::cfg
