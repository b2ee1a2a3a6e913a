/*
 * Counts across leases how many hold each key, and unloads a loaded asset when its count returns
 * to zero. Loads go through Hold, which records the key before loading starts, and the destructor
 * gives back what was recorded.
 */
#include "views/common/AssetLease.h"

#include "framework/manager/ResManager.h"
#include "platform/skeleton/SkeletonData.h"

#include <map>

namespace Qingya::View {
namespace {

using Velk::ResManager;

struct LeaseCounts : std::map<std::string, int> {};

} // namespace

AssetLease::~AssetLease() {
    if (App().IsQuitting()) {
        return;
    }
    for (const std::string& key : _keys) {
        // One that is still loading stays: somebody without a lease may be waiting for it.
        if (--Global<LeaseCounts>()[key] == 0 && ResManager::IsLoaded(key)) {
            ResManager::Unload(key);
        }
    }
}

Task<std::shared_ptr<SkeletonData>> AssetLease::LoadSkeleton(std::string_view name) {
    return LoadSkeletonByKey(std::string(name) + "_SkeletonData");
}

Task<std::shared_ptr<Sprite>> AssetLease::LoadSprite(std::string_view atlas, std::string_view sprite) {
    return LoadPicture(SpriteKey(atlas, sprite));
}

Task<std::shared_ptr<SkeletonData>> AssetLease::LoadSkeletonByKey(std::string key) {
    return ResManager::LoadAssetAsync<SkeletonData>(Hold(std::move(key)));
}

Task<std::shared_ptr<Sprite>> AssetLease::LoadPicture(std::string key) {
    return ResManager::LoadAssetAsync<Sprite>(Hold(std::move(key)));
}

const std::string& AssetLease::Hold(std::string key) {
    const auto [held, isNew] = _keys.insert(std::move(key));
    // A lease counts once per key: loading the same key twice adds 1, then 0, which matches the
    // single decrement in the destructor.
    Global<LeaseCounts>()[*held] += isNew ? 1 : 0;
    // Set elements do not move, so the reference survives later insertions.
    return *held;
}

} // namespace Qingya::View
