#pragma once

#include "config/TableByteReader.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace Qingya::cfg {

class TableRegistry;

// Gives the translation of a text from its key and the text itself.
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

// The base of every row, and of every record inside a row.
class TableRow {
public:
    virtual ~TableRow() = default;

    // "{ Name:value,Name:value,}", for debugging.
    virtual std::string ToString() const = 0;
    virtual int GetTypeId() const = 0;

    // Fills the `_Ref` companions here and in the records inside. An id that names no row gives null.
    virtual void Resolve(const TableRegistry& tables) = 0;

    // No field is marked for translation, so every text stays as it is.
    void TranslateText(const Translator&) {}

    // This record as one kind of its family, or null when it is another.
    template <class Kind>
    const Kind* As() const {
        return GetTypeId() == Kind::__ID__ ? static_cast<const Kind*>(this) : nullptr;
    }
};

// The tables that references can point into, for as long as loading lasts.
class TableRegistry {
public:
    template <class Table>
    void Add(const Table& table) {
        _finders[Table::RowType::__ID__] = [&table](int key) { return table.GetOrDefault(key); };
    }

    template <class Target>
    const Target* Find(int key) const {
        return static_cast<const Target*>(_finders.at(Target::__ID__)(key));
    }

private:
    std::unordered_map<int, std::function<const TableRow*(int)>> _finders;
};

// The hash of "Group.Name". Table files tag polymorphic records with it, so renaming one changes the format.
constexpr int TypeIdOf(std::string_view group, std::string_view name) {
    std::uint32_t hash = 0;
    for (const std::string_view part : {group, std::string_view(group.empty() ? "" : "."), name}) {
        for (const char letter : part) {
            hash = 31 * hash + letter;
        }
    }
    return static_cast<int>(hash);
}

// The namespace of each group declares its own.
inline constexpr std::string_view GroupName;

} // namespace Qingya::cfg
