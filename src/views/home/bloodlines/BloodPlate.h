#pragma once

#include "config/bloods/Blood.h"
#include "views/common/SpriteHelper.h"

#include <fmt/format.h>

namespace Qingya::View {

using cfg::Bloods::BloodCfg;

// A bloodline's name art on the plate of its quality, which comes from the atlas given.
inline void ShowBloodPlate(const BloodCfg& row, std::string_view plateAtlas, const Handle<Image>& plate,
                           const Handle<Image>& name) {
    const int quality = static_cast<int>(row.Quality);
    SpriteHelper::SetSprite(plateAtlas, quality == 0 ? "" : fmt::format("Denglu_Xuemai_Di_{}_1", quality),
                            plate);
    SpriteHelper::SetSprite(row.AtalName, row.IconName, name);
}

} // namespace Qingya::View
