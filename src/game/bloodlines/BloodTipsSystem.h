#pragma once

#include "config/Enums.h"
#include "framework/architecture/Architecture.h"

#include <vector>

namespace Qingya::cfg::Bloods {
struct BloodCfg;
}

namespace Qingya::GameLogic {

// The catalogue of bloodlines: the unlocked ones from best to worst, then the rest in the order they unlock.
class BloodTipsSystem final : public Velk::AbstractSystem {
public:
    using BloodList = std::vector<const cfg::Bloods::BloodCfg*>;

    const BloodList& BloodListAll() const { return _bloodListAll; }
    // NU stands for every quality.
    BloodList GetBloodListByQuality(cfg::TypeQuality quality) const;

    // Rebuilds the catalogue, for when another difficulty may have been unlocked.
    void SortBloods();

private:
    void OnInit() override { SortBloods(); }

    BloodList _bloodListAll;
};

} // namespace Qingya::GameLogic
