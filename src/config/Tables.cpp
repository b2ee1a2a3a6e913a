#include "config/Tables.h"

namespace Qingya::cfg {

// Defined here so that the code of every row is compiled once, not in each file that reads a table.
Tables::Tables() = default;
Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;
Tables::~Tables() = default;

void Tables::Load(const Loader& loader) {
    TableRegistry registry;
    ForEachField(*this, [&]<class Table>(std::string_view, Table& table) {
        const std::string file = TableFileName(Table::RegistryName);
        TableByteReader buffer = loader(file);
        try {
            table = Table(buffer);
        } catch (const TableDataError& damage) {
            throw damage.InTable(file);
        }
        if constexpr (requires(int id) { table.GetOrDefault(id); }) {
            registry.Add(table);
        }
    });
    ForEachField(*this, [&](std::string_view, auto& table) { table.Resolve(registry); });
}

void Tables::TranslateText(const Translator& translator) {
    ForEachField(*this, [&](std::string_view, auto& table) { table.TranslateText(translator); });
}

} // namespace Qingya::cfg
