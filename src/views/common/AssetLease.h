#pragma once

#include "platform/core/Task.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Qingya {
class SkeletonData;
class Sprite;
} // namespace Qingya

namespace Qingya::View {

// Loads assets for one screen or widget and lets go of them when that is destroyed. A key that several
// leases hold is unloaded with the last of them.
class AssetLease {
public:
    AssetLease() = default;
    AssetLease(const AssetLease&) = delete;
    AssetLease& operator=(const AssetLease&) = delete;
    ~AssetLease();

    // An effect by its own name, "PGFX_302", or by its whole key. All give null when the load fails.
    Task<std::shared_ptr<SkeletonData>> LoadSkeleton(std::string_view name);
    Task<std::shared_ptr<SkeletonData>> LoadSkeletonByKey(std::string key);
    Task<std::shared_ptr<Sprite>> LoadSprite(std::string_view atlas, std::string_view sprite);
    Task<std::shared_ptr<Sprite>> LoadPicture(std::string key);

private:
    const std::string& Hold(std::string key);

    std::set<std::string> _keys;
};

} // namespace Qingya::View
