#include "game/bloodlines/BloodTipsSystem.h"

#include "config/ConfigManager.h"
#include "game/difficulty/DifficultModel.h"

#include <algorithm>

namespace Qingya::GameLogic {

using cfg::Bloods::BloodCfg;

BloodTipsSystem::BloodList BloodTipsSystem::GetBloodListByQuality(cfg::TypeQuality quality) const {
    BloodList rows = _bloodListAll;
    if (quality != cfg::TypeQuality::NU) {
        std::erase_if(rows, [quality](const BloodCfg* row) { return row->Quality != quality; });
    }
    return rows;
}

void BloodTipsSystem::SortBloods() {
    const int unlockedDiff = GetModel<DifficultModel>()->UnlockedDiff();
    BloodList unlocked;
    BloodList locked;
    for (const BloodCfg& row : Config().Blood.DataList()) {
        (row.UnlockDifficult <= unlockedDiff ? unlocked : locked).push_back(&row);
    }
    std::ranges::sort(unlocked, [](const BloodCfg* a, const BloodCfg* b) {
        return a->Quality != b->Quality ? a->Quality > b->Quality : a->ID < b->ID;
    });
    std::ranges::stable_sort(locked, {}, &BloodCfg::UnlockDifficult);

    _bloodListAll = std::move(unlocked);
    _bloodListAll.insert(_bloodListAll.end(), locked.begin(), locked.end());
}

} // namespace Qingya::GameLogic
