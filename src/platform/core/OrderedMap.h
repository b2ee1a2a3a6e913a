#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Qingya {

// A small map that is walked and saved in insertion order. Look-ups are linear, and adding or
// removing an entry invalidates pointers into it, as with a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    // Reading. Find gives null for a missing key, At throws.
    Value* Find(const Key& key) { return FindIn(_entries, key); }
    const Value* Find(const Key& key) const { return FindIn(_entries, key); }
    Value& At(const Key& key) { return Required(Find(key)); }
    const Value& At(const Key& key) const { return Required(Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    // Writing. A key that is already there keeps its place.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            _entries.emplace_back(key, std::move(value));
        }
    }
    bool Remove(const Key& key) {
        const auto place =
            std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (place == end()) {
            return false;
        }
        _entries.erase(place);
        return true;
    }

    // The standard container vocabulary, for range loops and algorithms.
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    bool operator==(const OrderedMap&) const = default;

private:
    template <class Entries>
    static auto FindIn(Entries& entries, const Key& key) -> decltype(&entries[0].second) {
        for (auto& entry : entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    template <class T>
    static T& Required(T* value) {
        if (!value) {
            throw std::out_of_range("The key is not in the map.");
        }
        return *value;
    }

    std::vector<Entry> _entries;
};

} // namespace Qingya
