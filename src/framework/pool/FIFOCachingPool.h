/*
 * Keeps shared values by key, in the order the keys first arrived. Once full, a new key pushes out
 * the entry at the front, which is handed to the destroyer. Get leaves the order alone, so an
 * entry in constant use is evicted as early as an unused one.
 */
#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/OrderedMap.h"

#include <memory>

namespace Qingya::Velk {

// A cache of limited size.
template <class Key, class Value>
class IPool {
public:
    virtual ~IPool() = default;
    virtual int Capacity() const = 0;
    virtual std::shared_ptr<Value> Get(const Key& key) const = 0;
    virtual void Put(const Key& key, std::shared_ptr<Value> value) = 0;
    virtual void Clear() = 0;
};

// Makes room by evicting the oldest key. Putting a cached key again replaces its value in place.
template <class Key, class Value>
class FIFOCachingPool final : public IPool<Key, Value> {
public:
    using ObjectDestroyer = Action<const Key&, const std::shared_ptr<Value>&>;

    explicit FIFOCachingPool(int capacity, ObjectDestroyer objectDestroyer = {})
        : _capacity(capacity), _objectDestroyer(std::move(objectDestroyer)) {}

    int Capacity() const override { return _capacity; }
    int CurrentCount() const { return static_cast<int>(_cache.size()); }
    std::shared_ptr<Value> Get(const Key& key) const override { return _cache.ValueOr(key, nullptr); }

    void Put(const Key& key, std::shared_ptr<Value> value) override {
        // Without capacity nothing is cached, and the value is let go without a call to the
        // destroyer.
        if (_capacity <= 0) {
            return;
        }
        // With capacity 2 and A, B cached, putting C evicts A, while putting B again evicts
        // nothing.
        if (!_cache.Contains(key) && CurrentCount() == _capacity) {
            // A copy of the entry, which keeps key and value alive past the removal until the
            // destroyer returns.
            const auto [oldestKey, oldestValue] = *_cache.begin();
            _cache.Remove(oldestKey);
            _objectDestroyer(oldestKey, oldestValue);
        }
        _cache.Set(key, std::move(value));
    }

    void Clear() override {
        // The cache is already empty when the destroyer runs, so a destroyer that puts something
        // back does not disturb this loop.
        for (const auto& [key, value] : std::exchange(_cache, {})) {
            if (value) {
                _objectDestroyer(key, value);
            }
        }
    }

private:
    int _capacity;
    ObjectDestroyer _objectDestroyer;
    OrderedMap<Key, std::shared_ptr<Value>> _cache;
};

} // namespace Qingya::Velk
