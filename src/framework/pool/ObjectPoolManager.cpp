#include "framework/pool/ObjectPoolManager.h"

#include <stdexcept>

namespace Qingya::Velk {

void ObjectPoolManager::WarmPool(const Handle<SceneObject>& original, int size) {
    if (_templatePools.Contains(original)) {
        throw std::logic_error("The pool for " + original->Name() + " has already been created.");
    }
    _templatePools.Set(original, std::make_unique<ScenePool>([original] { return Instantiate(original); },
                                                             size, _transform, original->Name()));
}

Handle<SceneObject> ObjectPoolManager::Spawn(const Handle<SceneObject>& original,
                                             const Handle<SceneObject>& parent) {
    return Spawn(original, {}, 0, parent);
}

Handle<SceneObject> ObjectPoolManager::Spawn(const Handle<SceneObject>& original, Vec2 position,
                                             const Handle<SceneObject>& parent) {
    return Spawn(original, position, 0, parent);
}

Handle<SceneObject> ObjectPoolManager::Spawn(const Handle<SceneObject>& original, Vec2 position,
                                             float rotation, const Handle<SceneObject>& parent) {
    ForgetStaleSpawns();
    if (!_templatePools.Contains(original)) {
        WarmPool(original, 1);
    }
    ScenePool& pool = *_templatePools.At(original);
    const Handle<SceneObject> copy = pool.Spawn();
    copy->SetParent(parent);
    copy->SetWorldPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    _spawnedPools.emplace_back(copy, &pool);
    return copy;
}

void ObjectPoolManager::Recycle(const Handle<SceneObject>& copy) {
    copy->SetActive(false);
    ForgetStaleSpawns();
    const auto spawn = std::ranges::find(_spawnedPools, copy, [](const auto& entry) { return entry.first; });
    if (spawn == _spawnedPools.end()) {
        Log::Warning("No pool contains the object: {}", copy->Name());
        return;
    }
    const Handle<ScenePool> pool = spawn->second;
    _spawnedPools.erase(spawn);
    pool->Recycle(copy);
}

void ObjectPoolManager::RemovePool(const Handle<SceneObject>& original) {
    if (const auto* pool = _templatePools.Find(original)) {
        (*pool)->Clear();
        _templatePools.Remove(original);
        ForgetStaleSpawns();
    }
}

void ObjectPoolManager::ForgetStaleSpawns() {
    std::erase_if(_spawnedPools, [](const auto& entry) { return !entry.first || !entry.second; });
}

} // namespace Qingya::Velk
