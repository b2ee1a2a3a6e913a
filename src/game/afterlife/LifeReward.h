#pragma once

#include "config/ConfigManager.h"

namespace Qingya::GameLogic {

// The soul that a life of so many years is worth on a difficulty, before bloodlines, ads and rounding.
inline float BaseSoulReward(int years, int difficulty) {
    const float bonus = static_cast<float>(Config().Difficult[difficulty].Zhenyuan) / 100;
    return (bonus + 1) * static_cast<float>(Config().DeadYearReward[years].ZhunYuanNum);
}

} // namespace Qingya::GameLogic
