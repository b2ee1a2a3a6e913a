/*
 * Walks a row's fields at compile time to read them from bytes, show them as text and link them to
 * other rows. ReadField, FieldText and ResolveField each pick a branch by the field's type and
 * call themselves for what lies inside, so a list of records needs no code of its own. A
 * polymorphic record is preceded by its type id, which ReadKind matches against the kinds of its
 * family. Reading comes first; Row::Resolve needs the tables it points into to be registered
 * already.
 */
#pragma once

#include "config/TableRow.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Record.h"

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

// Inside a row or a record: its stored fields in file order. Reading, resolving, the debug text and the
// table compiler all follow from this one list.
#define QINGYA_ROW(Self, ...)                                                                                \
    static constexpr std::string_view ClassName = #Self;                                                     \
    static constexpr int __ID__ = TypeIdOf(GroupName, #Self);                                                \
    Self() = default;                                                                                        \
    explicit Self(std::same_as<TableByteReader> auto& buffer) {                                              \
        ReadField(buffer, *this);                                                                            \
    }                                                                                                        \
    static Self Deserialize##Self(auto& buffer) {                                                            \
        return Self(buffer);                                                                                 \
    }                                                                                                        \
    QINGYA_FIELDS(__VA_ARGS__)

// Inside a row or a record: the fields that hold ids of other rows, each with its `_Ref` companion.
#define QINGYA_REFERENCES(...)                                                                               \
    static void ForEachReference(auto& self, auto&& visit) {                                                 \
        QINGYA_REFERENCE_1(__VA_ARGS__)                                                                      \
    }
#define QINGYA_REFERENCE(Field) visit(#Field, self.Field, self.Field##_Ref);
// Takes one to four fields. With (A, B, C, D) this visits A, the next two visit B and C, and the
// plain QINGYA_REFERENCE at the end visits D; a fifth name would be one argument too many for it.
#define QINGYA_REFERENCE_1(Field, ...) QINGYA_REFERENCE(Field) __VA_OPT__(QINGYA_REFERENCE_2(__VA_ARGS__))
#define QINGYA_REFERENCE_2(Field, ...) QINGYA_REFERENCE(Field) __VA_OPT__(QINGYA_REFERENCE_3(__VA_ARGS__))
#define QINGYA_REFERENCE_3(Field, ...) QINGYA_REFERENCE(Field) __VA_OPT__(QINGYA_REFERENCE(__VA_ARGS__))

// Inside the abstract base of a polymorphic family, and after the last of its kinds.
#define QINGYA_FAMILY(Self)                                                                                  \
    static std::unique_ptr<Self> Deserialize##Self(auto& buffer) {                                           \
        return ReadKind<Self>(buffer);                                                                       \
    }
// ForEachKind finds KindsOf through the namespace of the family, so the list belongs in that
// namespace and may come long after this header.
#define QINGYA_KINDS(Family, ...)                                                                            \
    constexpr KindList<__VA_ARGS__> KindsOf(const Family*) {                                                 \
        return {};                                                                                           \
    }

namespace Qingya::cfg {

template <class... Kinds>
struct KindList {};

// Calls `visit(std::type_identity<Kind>)` for every kind of a family.
template <class Family>
void ForEachKind(auto&& visit) {
    // The null pointer only selects the KindsOf overload and is never followed. The fold visits
    // the kinds from left to right.
    [&]<class... Kinds>(KindList<Kinds...>) {
        (visit(std::type_identity<Kinds>()), ...);
    }(KindsOf(static_cast<const Family*>(nullptr)));
}

// Calls `visit` with a polymorphic record as its exact kind. A kind that `visit` lacks fails to compile.
template <class Family>
void Visit(const Family& record, auto&& visit) {
    // The id proves the exact kind, so a static_cast is enough. When no kind of the family has the
    // id, `visit` is not called.
    const int id = record.GetTypeId();
    ForEachKind<Family>([&]<class Kind>(std::type_identity<Kind>) {
        if (id == Kind::__ID__) {
            visit(static_cast<const Kind&>(record));
        }
    });
}

// Besides plain values and enumerations, a field is one of these.
template <class T, template <class...> class Template>
inline constexpr bool IsInstance = false;
// The pack takes in defaulted arguments too: std::vector<int> is really std::vector<int,
// std::allocator<int>>, and it still matches.
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsInstance<Template<Arguments...>, Template> = true;

template <class T>
concept ListField = IsInstance<T, std::vector>;
template <class T>
concept MapField = IsInstance<T, OrderedMap>;
template <class T>
concept OptionalField = IsInstance<T, std::optional>;
template <class T>
concept PolymorphicField = IsInstance<T, std::unique_ptr>;
template <class T>
concept RecordField = std::derived_from<T, TableRow>;

// These must stay above the template. Its calls for built-in types such as int find only overloads
// declared before it, and an exact match here is preferred to the template.
std::string FieldText(int field);
std::string FieldText(float field);
std::string FieldText(bool field);
std::string FieldText(const std::string& field);
std::string FieldText(Vec2 field);

template <class T>
std::string FieldText(const T& field) {
    if constexpr (std::is_enum_v<T>) {
        const std::string name(EnumName(field));
        // A value without a name is shown as its number.
        return name.empty() ? FieldText(static_cast<int>(field)) : name;
    } else if constexpr (RecordField<T>) {
        return field.ToString();
    } else if constexpr (OptionalField<T> || PolymorphicField<T>) {
        // An empty optional or a null pointer gives no text at all, so such a field reads
        // "Name:,".
        return field ? FieldText(*field) : "";
    } else if constexpr (ListField<T> || MapField<T>) {
        std::string text;
        const char* separator = "";
        for (const auto& element : field) {
            text += separator + FieldText(element);
            separator = ",";
        }
        // The ints 1, 2 and 3 give "[1,2,3]"; a map from 1 to 5 and from 2 to 7 gives "{1:5,2:7}".
        return ListField<T> ? "[" + text + "]" : "{" + text + "}";
    } else {
        // An entry of a map, reached from the loop above.
        return FieldText(field.first) + ":" + FieldText(field.second);
    }
}

template <class Family>
std::unique_ptr<Family> ReadKind(TableByteReader& buffer) {
    // Taken before the id is read, so that the error points at the id and not at the byte after
    // it.
    const int offset = buffer.Offset();
    const int id = buffer.ReadInt();
    std::unique_ptr<Family> record;
    ForEachKind<Family>([&]<class Kind>(std::type_identity<Kind>) {
        if (id == Kind::__ID__) {
            record = std::make_unique<Kind>(buffer);
        }
    });
    // An unknown id has to end the reading: without the kind, the length of the record is unknown
    // and nothing after it could be found. A record that was read is therefore never null.
    if (!record) {
        throw TableDataError("no kind of record has the type id " + std::to_string(id), offset);
    }
    return record;
}

template <class T>
void ReadField(TableByteReader& buffer, T& field) {
    if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        // The number is not checked against the enumeration, so a value without a name is kept as
        // it is.
        field = static_cast<T>(buffer.ReadInt());
    } else if constexpr (std::same_as<T, float>) {
        field = buffer.ReadFloat();
    } else if constexpr (std::same_as<T, bool>) {
        field = buffer.ReadBool();
    } else if constexpr (std::same_as<T, std::string>) {
        field = buffer.ReadString();
    } else if constexpr (std::same_as<T, Vec2>) {
        field = buffer.ReadVec2();
    } else if constexpr (ListField<T>) {
        // The elements are made first and then filled in place, so an element type needs a default
        // constructor.
        field.resize(buffer.ReadCount());
        for (auto& element : field) {
            ReadField(buffer, element);
        }
    } else if constexpr (MapField<T>) {
        for (int left = buffer.ReadCount(); left > 0; --left) {
            typename T::Entry::first_type key;
            // Marks where the key starts, for the message about a repeated one.
            const int offset = buffer.Offset();
            ReadField(buffer, key);
            if (field.Contains(key)) {
                throw TableDataError("a map holds the key " + FieldText(key) + " twice", offset);
            }
            ReadField(buffer, field[key]);
        }
    } else if constexpr (OptionalField<T>) {
        // One byte tells whether a value follows. Without one the field keeps what it had, which
        // is empty in a new row.
        if (buffer.ReadBool()) {
            ReadField(buffer, field.emplace());
        }
    } else if constexpr (PolymorphicField<T>) {
        field = ReadKind<typename T::element_type>(buffer);
    } else {
        ForEachField(field, [&](std::string_view, auto& inner) { ReadField(buffer, inner); });
    }
}

template <class Target>
void Link(const TableRegistry& tables, std::optional<int> id, const Target*& row) {
    // A plain int converts to the optional, so this serves both kinds of id field. An id without a
    // row gives null, but a target whose table was never added to the registry makes Find raise
    // std::out_of_range.
    row = id ? tables.Find<Target>(*id) : nullptr;
}

// Unknown ids keep their place as null, so rows[i] belongs to ids[i]: if only 7 exists, the ids 7
// and 9 give its row and then null. Clearing first lets a repeated call replace the rows, not
// append to them.
template <class Target>
void Link(const TableRegistry& tables, const std::vector<int>& ids, std::vector<const Target*>& rows) {
    rows.clear();
    for (const int id : ids) {
        rows.push_back(tables.Find<Target>(id));
    }
}

// Looks for records at any depth of lists, optionals and pointers, and hands each one to its own
// Resolve. Other fields, maps among them, are passed over.
template <class T>
void ResolveField(const TableRegistry& tables, T& field) {
    if constexpr (RecordField<T>) {
        field.Resolve(tables);
    } else if constexpr (ListField<T>) {
        for (auto& element : field) {
            ResolveField(tables, element);
        }
    } else if constexpr (OptionalField<T> || PolymorphicField<T>) {
        if (field) {
            ResolveField(tables, *field);
        }
    }
}

// Implements TableRow for `Self` from its field list. A kind of a polymorphic family names the family.
template <class Self, class Base = TableRow>
class Row : public Base {
public:
    std::string ToString() const override {
        // Each field ends in a comma, the last one too: "{ ID:2,Lv:2,Xp:50,}".
        std::string text = "{ ";
        ForEachField(static_cast<const Self&>(*this), [&](std::string_view name, const auto& field) {
            text.append(name).append(":").append(FieldText(field)).append(",");
        });
        return text + "}";
    }

    int GetTypeId() const override { return Self::__ID__; }

    void Resolve(const TableRegistry& tables) override {
        auto& self = static_cast<Self&>(*this);
        // Called through Self, so that a row's own list of references is found before the empty
        // one below. The type of the ids and rows picks the Link overload.
        Self::ForEachReference(
            self, [&](std::string_view, const auto& ids, auto& rows) { Link(tables, ids, rows); });
        // The references of this record are done; now those of the records inside it.
        ForEachField(self, [&](std::string_view, auto& field) { ResolveField(tables, field); });
    }

    // Hidden by QINGYA_REFERENCES in a row that has any.
    static void ForEachReference(auto& /*self*/, auto&& /*visit*/) {}
};

} // namespace Qingya::cfg
