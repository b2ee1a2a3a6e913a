/*
 * Compiles JSON sources into one byte file for each table, and packs such files into a container.
 * A Compilation encodes the tables in its constructor by walking the fields of Tables, and gathers
 * problems as text where it can go on; Files() is the gate that throws them together.
 * CheckReferences loads the encoded files back and matches each loaded row to its recorded origin
 * by position, so it can only follow an encoding without problems. CompileTables runs both steps,
 * while EncodeTables leaves the references unchecked.
 */
#include "config/compiler/TableCompiler.h"

#include "config/Tables.h"
#include "config/compiler/FieldEncoder.h"
#include "platform/core/Files.h"

#include <set>

namespace Qingya::cfg {

namespace {

// One run of the compiler. It goes on after a bad row, so that the author sees every problem at once.
class Compilation {
public:
    // Keeps pointers to the sources, so the caller's vector must stay unchanged during
    // construction.
    explicit Compilation(const std::vector<TableSource>& sources) {
        for (const TableSource& source : sources) {
            _unread[source.Table].push_back(&source);
        }
        ForEachField(_tables,
                     [&]<class Table>(std::string_view name, const Table&) { EncodeTable<Table>(name); });
        // EncodeTable erases the entry of its table, so whatever is left names no known table.
        // Such an entry has at least one source, which makes front() valid.
        for (const auto& [table, unread] : _unread) {
            _problems.push_back(fmt::format("{}: there is no table {}", unread.front()->File, table));
        }
    }

    // The files, unless a problem was found.
    const ConfigFiles& Files() const {
        if (!_problems.empty()) {
            throw TableSourceError(_problems);
        }
        return _files;
    }

    // Loads the files as the game will, and looks for the companions that stayed null.
    void CheckReferences() {
        // Files() throws here if encoding found a problem. The loop below depends on that: a
        // refused row has an origin but no bytes, so the later rows would be matched to the wrong
        // origins.
        _tables.Load([&](const std::string& file) { return TableByteReader(Files().at(file)); });
        ForEachField(_tables, [&](std::string_view name, const auto& table) {
            const auto& origins = _origins[name];
            // Goes by the origins, because the default row of a one-row table without a source has
            // none and is not checked.
            for (std::size_t index = 0; index < origins.size(); ++index) {
                CheckReferencesIn(table.DataList()[index], origins[index], "");
            }
        });
    }

private:
    void Report(const std::string& origin, const FieldProblem& problem) {
        _problems.push_back(fmt::format("{}{}{}: {}", origin, problem.Path.empty() ? "" : ", ", problem.Path,
                                        problem.Reason));
    }

    // "Item.json, row 3 (ID 1001)": rows start with their key.
    static std::string Origin(const TableSource& source, std::size_t index, const Json& row) {
        std::string origin = fmt::format("{}, row {}", source.File, index + 1);
        if (row.is_object() && !row.empty()) {
            origin += fmt::format(" ({} {})", row.begin().key(), row.begin()->dump());
        }
        return origin;
    }

    // Where the parser stands: a list counts its elements, an object names the key that it reads.
    struct OpenValue {
        bool IsObject = false;
        std::set<std::string> Keys;
        std::string Key;
        // Goes up as each element starts, so the first element gets 0.
        int Index = -1;
    };

    // "Rewards[0].Type" for the key `key` of the innermost open object, below the row.
    static std::string KeyPath(const std::vector<OpenValue>& open, const std::string& key) {
        std::string path;
        // Leaves out depth 0, the list of rows, and the innermost object, whose key is the
        // argument. For the example, the row adds "Rewards", the list adds "[0]", and the return
        // adds ".Type".
        for (std::size_t depth = 1; depth + 1 < open.size(); ++depth) {
            const OpenValue& value = open[depth];
            path = value.IsObject ? FieldPath(path, value.Key) : fmt::format("{}[{}]", path, value.Index);
        }
        return FieldPath(path, key);
    }

    Json ParseRows(const TableSource& source) {
        // Left to itself the parser keeps the last of two equal keys without a word.
        std::vector<OpenValue> open;
        const auto watchKeys = [&](int /*depth*/, Json::parse_event_t event, const Json& parsed) {
            using enum Json::parse_event_t;
            // An element starts with a plain value or with the opening of an object or list; the
            // closing events must not count it again. The count comes before the push below, while
            // back() is still the parent.
            const bool starts = event == object_start || event == array_start || event == value;
            if (starts && !open.empty() && !open.back().IsObject) {
                ++open.back().Index;
            }
            if (event == object_start || event == array_start) {
                open.push_back({.IsObject = event == object_start});
            } else if (event == object_end || event == array_end) {
                open.pop_back();
            } else if (event == key) {
                OpenValue& object = open.back();
                object.Key = parsed.get<std::string>();
                // A repeated key is only reported and parsing goes on, so that one run finds the
                // later ones too.
                if (!object.Keys.insert(object.Key).second) {
                    // The index counts from 0 and the messages from 1. An outermost object has no
                    // rows to number, so then the file alone is named.
                    const OpenValue& rows = open.front();
                    Report(rows.IsObject ? source.File
                                         : fmt::format("{}, row {}", source.File, rows.Index + 1),
                           {KeyPath(open, object.Key), "written twice"});
                }
            }
            // False would drop the value from the parsed result.
            return true;
        };
        try {
            if (Json rows = Json::parse(source.Text, watchKeys); rows.is_array()) {
                return rows;
            }
            Report(source.File, {"", "expected a list of rows"});
        } catch (const Json::exception& error) {
            Report(source.File, {"", error.what()});
        }
        // An unreadable source counts as one without rows, so the other sources are still checked.
        // The problem just reported keeps Files() from returning.
        return Json::array();
    }

    template <class Table>
    void EncodeTable(std::string_view name) {
        using RowType = typename Table::RowType;
        auto& origins = _origins[name];
        std::map<std::pair<int, std::string>, std::string> keyOrigins;
        TableByteWriter rows;
        for (const TableSource* source : _unread[std::string(name)]) {
            std::size_t index = 0;
            for (const Json& json : ParseRows(*source)) {
                // Even a refused row gets an origin. The reference holds only until the next
                // emplace_back, which comes with the next row. The index restarts with each
                // source, so messages give the row within its own file.
                const std::string& origin = origins.emplace_back(Origin(*source, index++, json));
                try {
                    // A writer of its own, so that a row refused halfway adds no bytes to the
                    // table.
                    TableByteWriter row;
                    FieldEncoder(row, &json).Encode<RowType>();
                    rows.WriteBytes(row.Bytes());

                    // Reading the row back gives the keys as they will be loaded, with omitted
                    // fields filled in. Two rows that both leave out the key field therefore
                    // repeat each other.
                    TableByteReader reader(row.Bytes());
                    int keyNumber = 0;
                    for (const std::string& key : Table::KeyTexts(RowType(reader))) {
                        // The number of the key is part of the entry, so in a table with several
                        // keys the same text may occur once under each. insert keeps the first
                        // row, and later repeats are reported against it.
                        if (const auto [first, added] = keyOrigins.insert({{keyNumber++, key}, origin});
                            !added) {
                            Report(origin, {"", fmt::format("repeats the key {} of {}", key, first->second)});
                        }
                    }
                } catch (const FieldProblem& problem) {
                    Report(origin, problem);
                }
            }
        }
        // The lookup above made an entry even for a table without sources. Left in place, it would
        // be taken for an unknown table, with no source to name.
        _unread.erase(std::string(name));

        std::size_t count = origins.size();
        // A one-row table derives from its row type. Without a source it still gets one row,
        // encoded as if every field were omitted, whereas another table is simply written with the
        // count 0.
        if constexpr (std::derived_from<Table, RowType>) {
            if (count > 1) {
                Report(origins[1], {"", "this table holds only one row"});
            } else if (count == 0) {
                FieldEncoder(rows, nullptr).Encode<RowType>();
                count = 1;
            }
        }
        TableByteWriter file;
        // The file is the row count and then the rows, with nothing between them.
        file.WriteInt(static_cast<int>(count));
        file.WriteBytes(rows.Bytes());
        _files[TableFileName(Table::RegistryName)] = file.Bytes();
    }

    // Enters records, lists and polymorphic fields, since a record inside them may have references
    // of its own; other types end the walk. A kind adds nothing to the path, because its fields
    // stand directly in the field's JSON object.
    template <class T>
    void CheckReferencesIn(const T& field, const std::string& origin, const std::string& path) {
        if constexpr (RecordField<T>) {
            T::ForEachReference(field, [&](std::string_view name, const auto& ids, const auto& rows) {
                CheckLink(ids, rows, origin, FieldPath(path, name));
            });
            ForEachField(field, [&](std::string_view name, const auto& inner) {
                CheckReferencesIn(inner, origin, FieldPath(path, name));
            });
        } else if constexpr (ListField<T>) {
            for (std::size_t index = 0; index < field.size(); ++index) {
                CheckReferencesIn(field[index], origin, fmt::format("{}[{}]", path, index));
            }
        } else if constexpr (PolymorphicField<T>) {
            Visit(*field, [&](const auto& kind) { CheckReferencesIn(kind, origin, path); });
        }
    }

    // A plain int converts to a filled optional, so an omitted id is checked as 0 and needs a row
    // with the key 0. Only an empty optional means that there is no link.
    template <class Target>
    void CheckLink(std::optional<int> id, const Target* row, const std::string& origin,
                   const std::string& path) {
        if (id && !row) {
            Report(origin, {path, fmt::format("no {} has the key {}", Target::ClassName, *id)});
        }
    }

    template <class Target>
    void CheckLink(const std::vector<int>& ids, const std::vector<const Target*>& rows,
                   const std::string& origin, const std::string& path) {
        for (std::size_t index = 0; index < ids.size(); ++index) {
            // In a list of monsters 0 is a position left empty. If the ids are 0 and 12 and
            // neither has a row, only 12 is reported, with "[1]" in its path.
            const bool emptyPosition = std::same_as<Target, Monsters::MonsterCfg> && ids[index] == 0;
            if (!emptyPosition) {
                CheckLink(ids[index], rows[index], origin, fmt::format("{}[{}]", path, index));
            }
        }
    }

    // The sources of the tables still to be encoded, by table name and in the order given.
    std::map<std::string, std::vector<const TableSource*>> _unread;
    // For each table, where each of its rows was written.
    std::map<std::string_view, std::vector<std::string>> _origins;
    std::vector<std::string> _problems;
    ConfigFiles _files;
    // At first only the list of tables to encode; CheckReferences fills it with rows.
    Tables _tables;
};

} // namespace

TableSourceError::TableSourceError(const std::vector<std::string>& problems)
    : std::runtime_error(fmt::to_string(fmt::join(problems, "\n"))) {}

std::vector<TableSource> ReadTableSources(const std::filesystem::path& folder) {
    std::vector<TableSource> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            const auto file = entry.path().lexically_relative(folder);
            // The first part of the relative path names the table: "Item.json" gives "Item", and
            // "PlotWorld/a.json" gives "PlotWorld".
            sources.push_back({file.begin()->stem().string(), ReadFile(entry.path()), file.string()});
        }
    }
    // Directories are listed in no fixed order, and the order of the sources decides the order of
    // the rows in the file.
    std::ranges::sort(sources, {}, &TableSource::File);
    return sources;
}

ConfigFiles EncodeTables(const std::vector<TableSource>& sources) {
    // The result is copied before the temporary Compilation that owns the files is destroyed.
    return Compilation(sources).Files();
}

ConfigFiles CompileTables(const std::vector<TableSource>& sources) {
    Compilation compilation(sources);
    compilation.CheckReferences();
    // CheckReferences only gathers the broken references; this call throws them.
    return compilation.Files();
}

void WriteContainer(const ConfigFiles& files, const std::filesystem::path& container) {
    // concat adds to the name itself, so "game.cfg" gives "game.cfg.parts" next to it.
    const auto folder = std::filesystem::path(container).concat(".parts");
    // A run that threw before the last line leaves its folder behind, and its old parts would mix
    // with the new ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        WriteFile(folder / (name + ".bytes"), std::string(bytes.begin(), bytes.end()));
    }
    ConfigHelper::CombineConfigData(folder, container);
    std::filesystem::remove_all(folder);
}

} // namespace Qingya::cfg
