#pragma once

#include "framework/frame/InstanceTracker.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Qingya::Velk {

class IObjectPool : public Tracked {
public:
    virtual ~IObjectPool() = default;
    virtual int TotalCount() const = 0;
    virtual int UsedCount() const = 0;
    virtual void Clear() = 0;
};

// Marks the object under which a pool parks its free copies.
class ObjectPoolTracer final : public Component {
public:
    void SetPool(IObjectPool& pool) { _pool = &pool; }
    Handle<IObjectPool> Pool() const { return _pool; }

private:
    Handle<IObjectPool> _pool;
};

// How a pooled object is held: the scene owns a scene object, the pool and its users share any other.
template <class T>
using Pooled = std::conditional_t<std::is_same_v<T, SceneObject>, Handle<T>, std::shared_ptr<T>>;

template <class T>
struct ObjectContainer {
    Pooled<T> Object;
    bool Used = false;
    std::uint64_t Serial = 0; // tells this container from an earlier one that had the same address
};

// Hands out the object that has been free the longest, and makes one when none is. Objects come back
// as they were left, and a new scene object waits inactive.
template <class T>
class ObjectPool final : public IObjectPool {
public:
    using Factory = Delegate<Pooled<T>()>;

    ObjectPool(Factory createFunc, int capacity, Handle<SceneObject> parent = {},
               const std::string& typeName = {})
        : _createFunc(std::move(createFunc)) {
        if constexpr (InScene) {
            _self = SceneObject::Create("[ObjectPool] " + typeName, parent);
            _self->GetOrAddComponent<ObjectPoolTracer>()->SetPool(*this);
        }
        WarmPool(capacity);
    }

    // The holder of a pool of scene objects.
    Handle<SceneObject> Self() const { return _self; }
    int TotalCount() const override { return CountOf(true) + CountOf(false); }
    int UsedCount() const override { return CountOf(true); }

    void WarmPool(int capacity) {
        for (int i = 0; i < capacity; ++i) {
            Park(CreateContainer());
        }
    }

    Pooled<T> Spawn() {
        while (!_inactiveQueue.empty()) {
            const Waiting next = _inactiveQueue.front();
            _inactiveQueue.pop_front();
            ObjectContainer<T>* container = Find(next.Object);
            if (container && container->Serial == next.Serial) {
                container->Used = true;
                return container->Object;
            }
        }
        ObjectContainer<T>& container = CreateContainer();
        container.Used = true;
        return container.Object;
    }

    // Recycling a free object again does nothing.
    void Recycle(const Pooled<T>& item) {
        ObjectContainer<T>* container = item ? Find(&*item) : nullptr;
        if (!container) {
            Log::Warning("This object pool does not contain the item provided: {}", Describe(item));
        } else if (std::exchange(container->Used, false)) {
            Park(*container);
            if constexpr (InScene) {
                item->SetParent(_self);
            }
        }
    }

    void Clear() override {
        if (_self) {
            _self->Destroy();
        }
        _inactiveQueue.clear();
        _dict.clear();
    }

private:
    static constexpr bool InScene = std::is_same_v<T, SceneObject>;

    static std::string Describe(const Pooled<T>& item) {
        if constexpr (InScene) {
            return item ? item->Name() : "null";
        } else {
            return TypeName(typeid(T));
        }
    }

    int CountOf(bool used) const {
        return static_cast<int>(std::ranges::count_if(
            _dict, [used](const auto& entry) { return entry.second.Object && entry.second.Used == used; }));
    }

    // A free object in line, as it was when it was parked.
    struct Waiting {
        const T* Object;
        std::uint64_t Serial;
    };

    ObjectContainer<T>& CreateContainer() {
        ForgetDestroyedNowAndThen();
        const Pooled<T> object = _createFunc();
        if constexpr (InScene) {
            object->SetParent(_self);
            const auto tracker = object->template AddComponent<InstanceTracker>();
            tracker->Key = static_cast<const T*>(&*object);
            tracker->OnDestroyed = {this, &ObjectPool::OnObjectDestroyed};
            object->SetActive(false);
        }
        // A destroyed object's place may be taken by this one; its serial keeps the old place in line from
        // handing this one out.
        return _dict[&*object] = {object, false, ++_lastSerial};
    }

    void Park(const ObjectContainer<T>& container) {
        _inactiveQueue.push_back({&*container.Object, container.Serial});
    }

    // The container of a live object, or null. A destroyed one's place in line is passed over when it comes
    // up.
    ObjectContainer<T>* Find(const T* object) {
        const auto entry = _dict.find(object);
        if (entry == _dict.end()) {
            return nullptr;
        }
        if (!entry->second.Object) {
            _dict.erase(entry);
            return nullptr;
        }
        return &entry->second;
    }

    void OnObjectDestroyed(InstanceTracker& tracker) { _dict.erase(std::any_cast<const T*>(tracker.Key)); }

    // A copy that was never active has no waking tracker to report its end, so such ends are gathered once
    // the pool has doubled since the last gathering: a spawn costs the same however large the pool grows.
    void ForgetDestroyedNowAndThen() {
        if constexpr (InScene) {
            if (_dict.size() >= 2 * _sizeAfterForgetting) {
                std::erase_if(_dict, [](const auto& entry) { return !entry.second.Object; });
                std::erase_if(_inactiveQueue, [this](const Waiting& waiting) {
                    const ObjectContainer<T>* container = Find(waiting.Object);
                    return !container || container->Serial != waiting.Serial;
                });
                _sizeAfterForgetting = std::max<std::size_t>(_dict.size(), 8);
            }
        }
    }

    Factory _createFunc;
    Handle<SceneObject> _self;
    std::unordered_map<const T*, ObjectContainer<T>> _dict;
    std::deque<Waiting> _inactiveQueue;
    std::uint64_t _lastSerial = 0;
    std::size_t _sizeAfterForgetting = 8;
};

} // namespace Qingya::Velk
