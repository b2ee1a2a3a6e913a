#pragma once

#include "config/Enums.h"
#include "framework/architecture/Architecture.h"

#include <vector>

namespace Qingya::GameLogic {

// Draws the bloodlines that partners are born with.
class BloodSystem final : public Velk::AbstractSystem {
public:
    // Up to num different unlocked bloodlines of that type, by weight.
    std::vector<int> GetRandomBloods(cfg::Bloods::BloodType type, int num);
};

} // namespace Qingya::GameLogic
