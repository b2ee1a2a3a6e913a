#pragma once

#include "platform/core/Log.h"

#include <string_view>

namespace Qingya::GameLogic {

// Looks up a row that a save names. A save can be older than the tables, so a missing row is no error: it
// is logged, and the caller goes on without that thing.
template <class Table>
auto FindSavedRow(const Table& table, int id, std::string_view what) {
    const auto* row = table.GetOrDefault(id);
    if (!row) {
        Log::Warning("The save names {} {}, which the tables do not have.", what, id);
    }
    return row;
}

} // namespace Qingya::GameLogic
