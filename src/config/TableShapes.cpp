/*
 * Names table files and raises the key errors of the table templates.
 */
#include "config/TableShapes.h"

#include <fmt/format.h>

namespace Qingya::cfg {

std::string TableFileName(std::string_view registryName) {
    std::string file(registryName);
    for (char& letter : file) {
        if (letter == '.') {
            letter = '_';
        } else if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return file;
}

// A repeated key is damaged data, hence TableDataError; a missing one raises std::out_of_range,
// which Tables::Load does not catch.
void ThrowRepeatedKey(std::string_view table, const std::string& key, int row) {
    throw TableDataError(fmt::format("{} holds the key {} twice", table, key)).InRow(row);
}

void ThrowKeyNotFound(std::string_view table, const std::string& key) {
    throw std::out_of_range(fmt::format("{} has no row with the key {}", table, key));
}

} // namespace Qingya::cfg
