/*
 * Fills one bloodline entry from its config row: the plate chosen by quality, the name as a
 * sprite, and the description.
 */
#include "views/partner/popups/BloodItemInfo.h"

#include "config/ConfigManager.h"
#include "views/common/BloodPlate.h"

namespace Qingya::View {

void BloodItemInfo::UpdateBloodInfo(int id) {
    ID = id;
    const auto& row = Config().Blood.Get(id);
    SpriteHelper::SetSprite(row.AtalName, GetBloodBgByQuality(row.Quality), BloodBg);
    SpriteHelper::SetSprite(row.AtalName, row.IconName, BloodName);
    Des->SetText(row.Desc);
}

std::string BloodItemInfo::GetBloodBgByQuality(cfg::TypeQuality quality) {
    // NU borrows the SS plate; other qualities are passed through as they are.
    return BloodPlateOf(quality == cfg::TypeQuality::NU ? cfg::TypeQuality::SS : quality);
}

} // namespace Qingya::View
