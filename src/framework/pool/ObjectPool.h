#pragma once

#include "framework/frame/InstanceTracker.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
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
        ForgetDestroyed();
        for (int i = 0; i < capacity; ++i) {
            _inactiveQueue.push_back(CreateContainer());
        }
    }

    Pooled<T> Spawn() {
        ForgetDestroyed();
        if (_inactiveQueue.empty()) {
            WarmPool(1);
        }
        ObjectContainer<T>& container = _dict.at(_inactiveQueue.front());
        _inactiveQueue.pop_front();
        container.Used = true;
        return container.Object;
    }

    // Recycling a free object again does nothing.
    void Recycle(const Pooled<T>& item) {
        const auto entry = _dict.find(item ? &*item : nullptr);
        if (entry == _dict.end()) {
            Log::Warning("This object pool does not contain the item provided: {}", Describe(item));
        } else if (std::exchange(entry->second.Used, false)) {
            _inactiveQueue.push_back(entry->first);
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

    const T* CreateContainer() {
        const Pooled<T> object = _createFunc();
        if constexpr (InScene) {
            object->SetParent(_self);
            const auto tracker = object->template AddComponent<InstanceTracker>();
            tracker->Key = static_cast<const T*>(&*object);
            tracker->OnDestroyed = {this, &ObjectPool::OnObjectDestroyed};
            object->SetActive(false);
        }
        _dict[&*object] = {object};
        return &*object;
    }

    void OnObjectDestroyed(InstanceTracker& tracker) {
        const T* object = std::any_cast<const T*>(tracker.Key);
        std::erase(_inactiveQueue, object);
        _dict.erase(object);
    }

    // A copy that was never active has no waking tracker to report its end.
    void ForgetDestroyed() {
        if constexpr (InScene) {
            std::erase_if(_dict, [](const auto& entry) { return !entry.second.Object; });
            std::erase_if(_inactiveQueue, [this](const T* object) { return !_dict.contains(object); });
        }
    }

    Factory _createFunc;
    Handle<SceneObject> _self;
    std::unordered_map<const T*, ObjectContainer<T>> _dict;
    std::deque<const T*> _inactiveQueue;
};

} // namespace Qingya::Velk
