#include "game/bloodlines/BloodSystem.h"

#include "config/ConfigManager.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/RandomHelper.h"

namespace Qingya::GameLogic {

std::vector<int> BloodSystem::GetRandomBloods(cfg::Bloods::BloodType type, int num) {
    const int unlocked = GetModel<DifficultModel>()->UnlockedDiff();
    std::vector<WeightObject<int>> candidates;
    for (const auto& row : Config().Blood.DataList()) {
        if (row.Type == type && row.UnlockDifficult <= unlocked) {
            candidates.emplace_back(row.ID, static_cast<float>(row.Weight));
        }
    }
    return RandomHelper::SampleWeightSize(candidates, num);
}

} // namespace Qingya::GameLogic
