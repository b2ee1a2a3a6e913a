#pragma once

#include "config/Tables.h"
#include "game/GameIds.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Qingya::cfg {

// The tables under review, and what has been found wrong with them.
struct Audit {
    Tables Data;
    std::vector<std::string> Problems;

    // Notes the problem unless the assumption holds, and answers whether it does.
    template <class... Arguments>
    bool Expect(bool holds, fmt::format_string<Arguments...> problem, Arguments&&... arguments) {
        if (!holds) {
            Problems.push_back(fmt::format(problem, std::forward<Arguments>(arguments)...));
        }
        return holds;
    }

    // The row with an id that a rule names, or null and a problem.
    template <class Table>
    const typename Table::RowType* Require(const Table& table, int id) {
        const auto* row = table.GetOrDefault(id);
        Expect(row, "{} needs the row {}", Table::RegistryName, id);
        return row;
    }

    template <class Table>
    void RequireRange(const Table& table, int first, int last) {
        for (int id = first; id <= last; ++id) {
            Require(table, id);
        }
    }

    // For a table whose row count is taken as its last key.
    template <class Table>
    void RequireNoGaps(const Table& table, int first) {
        RequireRange(table, first, first + std::max(RowCount(table), 1) - 1);
    }

    static int RowCount(const auto& table) { return static_cast<int>(table.DataList().size()); }

    int LastYear() const {
        const auto* last = Data.Dungeon.GetOrDefault(GameLogic::DungeonIds::TianMoJieSu);
        return last ? last->OpenYear : 0;
    }
};

bool IsAmong(const auto& value, const auto& values) {
    return std::ranges::find(values, value) != std::ranges::end(values);
}

template <class T>
bool IsAmong(const T& value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

// Attributes, bloodlines, items, skills and heart methods.
void AuditCharacters(Audit& audit);
// The map, the dungeons, the secret place, tribulations and what outlives a life.
void AuditWorld(Audit& audit);
// Plots, partners, endings and achievements.
void AuditStories(Audit& audit);

// Reports a reward in an attribute that no reward can raise.
void AuditAward(Audit& audit, std::string_view owner, Role::AttrType kind, bool atBirth = false);

} // namespace Qingya::cfg
