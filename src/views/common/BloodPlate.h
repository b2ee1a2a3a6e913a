#pragma once

#include "config/bloods/Blood.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "views/common/SpriteHelper.h"

#include <fmt/format.h>

// A bloodline is shown as its name art on a plate of its quality.
namespace Qingya::View {

using cfg::Bloods::BloodCfg;

// The plate's sprite. A bloodline of no quality has none.
inline std::string BloodPlateOf(cfg::TypeQuality quality) {
    return quality == cfg::TypeQuality::NU ? ""
                                           : fmt::format("Denglu_Xuemai_Di_{}_1", static_cast<int>(quality));
}

inline void ShowBloodPlate(const BloodCfg& row, std::string_view plateAtlas, const Handle<Image>& plate,
                           const Handle<Image>& name) {
    SpriteHelper::SetSprite(plateAtlas, BloodPlateOf(row.Quality), plate);
    SpriteHelper::SetSprite(row.AtalName, row.IconName, name);
}

// Only the plates of the highest quality shimmer.
inline void ShowBloodShimmer(const BloodCfg& row, SkeletonGraphic& shimmer) {
    const bool isOfTheBest = row.Quality == cfg::TypeQuality::SS;
    shimmer.SetActive(isOfTheBest);
    if (isOfTheBest) {
        shimmer.PlayLooping("PGFX_601");
    }
}

} // namespace Qingya::View
