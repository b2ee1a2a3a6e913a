#pragma once

#include "framework/pool/ObjectPool.h"
#include "framework/singleton/SceneSingleton.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Qingya::Velk {

// Owns every pool: one for each scene template, and one for each type of plain object. Recycling
// something that came from none of them is a warning.
class ObjectPoolManager final : public SceneSingleton<ObjectPoolManager> {
public:
    // Copies of a template. Warming a template that has a pool throws.
    void WarmPool(const Handle<SceneObject>& original, int size);
    Handle<SceneObject> Spawn(const Handle<SceneObject>& original, const Handle<SceneObject>& parent = {});
    Handle<SceneObject> Spawn(const Handle<SceneObject>& original, Vec2 position,
                              const Handle<SceneObject>& parent = {});
    Handle<SceneObject> Spawn(const Handle<SceneObject>& original, Vec2 position, float rotation,
                              const Handle<SceneObject>& parent);
    void Recycle(const Handle<SceneObject>& copy);
    void RemovePool(const Handle<SceneObject>& original);

    // How many copies the manager remembers as handed out.
    int SpawnedCount() const;

    // Plain objects. The factory counts only when it makes the pool.
    template <class T>
    ObjectPool<T>& GetPool(typename ObjectPool<T>::Factory createFunc = [] {
        return std::make_shared<T>();
    }) {
        std::unique_ptr<IObjectPool>& pool = _plainObjectPools[typeid(T)];
        if (!pool) {
            pool = std::make_unique<ObjectPool<T>>(std::move(createFunc), 1);
        }
        return static_cast<ObjectPool<T>&>(*pool);
    }

    template <class T>
    std::shared_ptr<T> Spawn(typename ObjectPool<T>::Factory createFunc = [] {
        return std::make_shared<T>();
    }) {
        return GetPool<T>(std::move(createFunc)).Spawn();
    }

    template <class T>
    void Recycle(const std::shared_ptr<T>& object) {
        if (_plainObjectPools.contains(typeid(T))) {
            GetPool<T>({}).Recycle(object);
        } else {
            Log::Warning("No pool contains the object: {0} ({1})", TypeName(typeid(T)),
                         FullTypeName(typeid(T)));
        }
    }

    template <class T>
    void RemovePool() {
        _plainObjectPools.erase(typeid(T));
    }

private:
    using ScenePool = ObjectPool<SceneObject>;

    void Start() override { _transform = &Object(); }
    struct Spawned {
        Handle<SceneObject> Copy;
        Handle<ScenePool> Pool;
        bool IsStale() const { return !Copy || !Pool; }
    };

    void ForgetStaleSpawnsNowAndThen();

    OrderedMap<Handle<SceneObject>, std::unique_ptr<ScenePool>> _templatePools;
    // By address: a destroyed copy's entry stays until it is gathered or its address is taken again.
    std::unordered_map<const SceneObject*, Spawned> _spawnedPools;
    std::size_t _spawnedAfterForgetting = 8;
    std::unordered_map<std::type_index, std::unique_ptr<IObjectPool>> _plainObjectPools;
    Handle<SceneObject> _transform;
};

} // namespace Qingya::Velk
