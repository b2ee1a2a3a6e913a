#include "views/partner/popups/BloodItemInfo.h"

#include "config/ConfigManager.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {

void BloodItemInfo::UpdateBloodInfo(int id) {
    ID = id;
    const auto& row = Config().Blood.Get(id);
    SpriteHelper::SetSprite(row.AtalName, GetBloodBgByQuality(row.Quality), BloodBg);
    SpriteHelper::SetSprite(row.AtalName, row.IconName, BloodName);
    Des->SetText(row.Desc);
}

std::string_view BloodItemInfo::GetBloodBgByQuality(cfg::TypeQuality quality) {
    switch (quality) {
    case cfg::TypeQuality::B:
        return "Denglu_Xuemai_Di_1_1";
    case cfg::TypeQuality::A:
        return "Denglu_Xuemai_Di_2_1";
    case cfg::TypeQuality::S:
        return "Denglu_Xuemai_Di_3_1";
    default:
        return "Denglu_Xuemai_Di_4_1";
    }
}

} // namespace Qingya::View
