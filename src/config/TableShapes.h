#pragma once

#include "config/Row.h"

#include <algorithm>

// The four shapes of table. Each takes its registry name, "Group.Table", and its key fields.
namespace Qingya::cfg {

template <std::size_t Length>
struct TableName {
    constexpr TableName(const char (&name)[Length]) { std::copy_n(name, Length, letters); }
    char letters[Length]{};
};

// The name of a table's file in the container: "Items.Item" is "items_item".
std::string TableFileName(std::string_view registryName);

[[noreturn]] void ThrowRepeatedKey(std::string_view table, const std::string& key, int row);
[[noreturn]] void ThrowKeyNotFound(std::string_view table, const std::string& key);

// Only for its types: the row and the key that a pointer to a key field speaks of.
template <class Owner, class Key>
std::pair<Owner*, Key> SplitKeyField(Key Owner::*);
template <auto Field>
using RowOf = std::remove_pointer_t<typename decltype(SplitKeyField(Field))::first_type>;
template <auto Field>
using KeyOf = typename decltype(SplitKeyField(Field))::second_type;

// Owns the rows of a table. Indexes and references point into it, so it moves but is never copied.
template <TableName Name, class Element>
class RowList {
public:
    using RowType = Element;
    static constexpr std::string_view RegistryName = Name.letters;

    RowList() = default;
    RowList(RowList&&) noexcept = default;
    RowList& operator=(RowList&&) noexcept = default;

    // The rows in file order.
    const std::vector<RowType>& DataList() const { return _dataList; }

    void Resolve(const TableRegistry& tables) { ResolveField(tables, _dataList); }

    void TranslateText(const Translator& translator) {
        for (RowType& row : _dataList) {
            row.TranslateText(translator);
        }
    }

protected:
    explicit RowList(TableByteReader& buffer) {
        // The count is unchecked, so nothing is reserved from it.
        for (int left = buffer.ReadInt(); left > 0; --left) {
            try {
                _dataList.emplace_back(buffer);
            } catch (const TableDataError& damage) {
                throw damage.InRow(static_cast<int>(_dataList.size()) + 1);
            }
        }
    }

    template <class Key>
    using Index = std::unordered_map<Key, const RowType*>;

    template <auto Field>
    Index<KeyOf<Field>> IndexBy() const {
        Index<KeyOf<Field>> index;
        for (const RowType& row : _dataList) {
            if (!index.emplace(row.*Field, &row).second) {
                ThrowRepeatedKey(RegistryName, FieldText(row.*Field), RowNumber(row));
            }
        }
        return index;
    }

    // Counted from 1, as the damage in a table is named.
    int RowNumber(const RowType& row) const { return static_cast<int>(&row - _dataList.data()) + 1; }

    template <class Key>
    static const RowType* Find(const Index<Key>& index, Key key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

private:
    std::vector<RowType> _dataList;
};

// Rows under one key.
template <TableName Name, auto KeyField>
class MapTable : public RowList<Name, RowOf<KeyField>> {
public:
    using RowType = RowOf<KeyField>;
    using Key = KeyOf<KeyField>;

    MapTable() = default;
    explicit MapTable(TableByteReader& buffer)
        : MapTable::RowList(buffer), _dataMap(this->template IndexBy<KeyField>()) {}

    // For lookups; DataList keeps the order.
    const std::unordered_map<Key, const RowType*>& DataMap() const { return _dataMap; }

    const RowType* GetOrDefault(Key key) const { return this->Find(_dataMap, key); }

    // These two raise std::out_of_range for a key that names no row.
    const RowType& operator[](Key key) const { return Get(key); }
    const RowType& Get(Key key) const {
        const RowType* row = GetOrDefault(key);
        if (!row) {
            ThrowKeyNotFound(this->RegistryName, FieldText(key));
        }
        return *row;
    }

    // The keys that no other row may share, as text.
    static std::vector<std::string> KeyTexts(const RowType& row) { return {FieldText(row.*KeyField)}; }

private:
    std::unordered_map<Key, const RowType*> _dataMap;
};

// Rows under a pair of keys.
template <TableName Name, auto FirstField, auto SecondField>
class UnionTable : public RowList<Name, RowOf<FirstField>> {
public:
    using RowType = RowOf<FirstField>;

    UnionTable() = default;
    explicit UnionTable(TableByteReader& buffer) : UnionTable::RowList(buffer) {
        for (const RowType& row : this->DataList()) {
            if (!_dataMapUnion.emplace(Join(row.*FirstField, row.*SecondField), &row).second) {
                ThrowRepeatedKey(this->RegistryName, KeyTexts(row).front(), this->RowNumber(row));
            }
        }
    }

    // The row, or null.
    const RowType* Get(KeyOf<FirstField> first, KeyOf<SecondField> second) const {
        return this->Find(_dataMapUnion, Join(first, second));
    }

    static std::vector<std::string> KeyTexts(const RowType& row) {
        return {FieldText(row.*FirstField) + "/" + FieldText(row.*SecondField)};
    }

private:
    static std::uint64_t Join(KeyOf<FirstField> first, KeyOf<SecondField> second) {
        return static_cast<std::uint64_t>(first) << 32 | static_cast<std::uint32_t>(second);
    }

    std::unordered_map<std::uint64_t, const RowType*> _dataMapUnion;
};

// Rows under two keys, each unique by itself.
template <TableName Name, auto IdField, auto KeyField>
class TwoIndexTable : public RowList<Name, RowOf<IdField>> {
public:
    using RowType = RowOf<IdField>;

    TwoIndexTable() = default;
    explicit TwoIndexTable(TableByteReader& buffer)
        : TwoIndexTable::RowList(buffer),
          _dataMap_ID(this->template IndexBy<IdField>()),
          _dataMap_Key(this->template IndexBy<KeyField>()) {}

    // The row, or null.
    const RowType* GetByID(KeyOf<IdField> id) const { return this->Find(_dataMap_ID, id); }
    const RowType* GetByKey(KeyOf<KeyField> key) const { return this->Find(_dataMap_Key, key); }

    static std::vector<std::string> KeyTexts(const RowType& row) {
        return {FieldText(row.*IdField), FieldText(row.*KeyField)};
    }

private:
    std::unordered_map<KeyOf<IdField>, const RowType*> _dataMap_ID;
    std::unordered_map<KeyOf<KeyField>, const RowType*> _dataMap_Key;
};

// A table of exactly one row, whose fields read as the table's own.
template <TableName Name, class Element>
class OneRowTable : public Element {
public:
    using RowType = Element;
    static constexpr std::string_view RegistryName = Name.letters;

    OneRowTable() = default;
    explicit OneRowTable(TableByteReader& buffer) {
        if (buffer.ReadInt() != 1) {
            throw TableDataError("table mode=one, but size != 1");
        }
        try {
            ReadField<RowType>(buffer, *this);
        } catch (const TableDataError& damage) {
            throw damage.InRow(1);
        }
    }

    std::span<const RowType, 1> DataList() const {
        return std::span<const RowType, 1>(static_cast<const RowType*>(this), 1);
    }

    static std::vector<std::string> KeyTexts(const RowType&) { return {}; }
};

} // namespace Qingya::cfg
