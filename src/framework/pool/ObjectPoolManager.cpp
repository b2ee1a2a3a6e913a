/*
 * Lends out copies of scene templates, with one pool for each template, made at its first spawn if
 * not warmed before. Spawn records each copy's address with its pool, so Recycle needs only the
 * copy to find the way back. The records hold handles: one whose copy or pool is gone is stale, is
 * ignored, and is swept out now and then.
 */
#include "framework/pool/ObjectPoolManager.h"

#include <algorithm>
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
    ForgetStaleSpawnsNowAndThen();
    if (!_templatePools.Contains(original)) {
        WarmPool(original, 1);
    }
    ScenePool& pool = *_templatePools.At(original);
    const Handle<SceneObject> copy = pool.Spawn();
    // The copy is placed while still inactive, so whatever runs on activation finds it under its
    // parent and in position.
    copy->SetParent(parent);
    copy->SetWorldPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    // Overwrites any stale record left by a destroyed object at the same address.
    _spawnedPools[&*copy] = {copy, &pool};
    return copy;
}

void ObjectPoolManager::Recycle(const Handle<SceneObject>& copy) {
    // Comes before the lookup, so an object that no pool knows is switched off as well. The handle
    // must refer to a live object.
    copy->SetActive(false);
    // A live entry at the copy's address is the copy itself.
    const auto spawn = _spawnedPools.find(&*copy);
    if (spawn == _spawnedPools.end() || spawn->second.IsStale()) {
        Log::Warning("No pool contains the object: {}", copy->Name());
        return;
    }
    // Copied out because erasing the record destroys its handle. With the record gone, a second
    // Recycle of the same copy ends in the warning above.
    const Handle<ScenePool> pool = spawn->second.Pool;
    _spawnedPools.erase(spawn);
    pool->Recycle(copy);
}

void ObjectPoolManager::RemovePool(const Handle<SceneObject>& original) {
    if (const auto* pool = _templatePools.Find(original)) {
        (*pool)->Clear();
        _templatePools.Remove(original);
        // The copies' records turn stale only once the pool itself is destroyed, so this sweep has
        // to come last.
        std::erase_if(_spawnedPools, [](const auto& entry) { return entry.second.IsStale(); });
    }
}

int ObjectPoolManager::SpawnedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_spawnedPools, [](const auto& entry) { return !entry.second.IsStale(); }));
}

// Gathering the stale entries only once their number may have doubled keeps a spawn's cost flat.
void ObjectPoolManager::ForgetStaleSpawnsNowAndThen() {
    // The first sweep comes at 16 records. If 12 survive, the next comes at 24; if 3 survive, the
    // floor of 8 puts it at 16 again.
    if (_spawnedPools.size() >= 2 * _spawnedAfterForgetting) {
        std::erase_if(_spawnedPools, [](const auto& entry) { return entry.second.IsStale(); });
        _spawnedAfterForgetting = std::max<std::size_t>(_spawnedPools.size(), 8);
    }
}

} // namespace Qingya::Velk
