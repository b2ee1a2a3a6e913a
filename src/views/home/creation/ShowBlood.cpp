/*
 * Fills a bloodline card from its config row and spins it, showing the back while the card faces
 * away.
 */
#include "views/home/creation/ShowBlood.h"

#include "views/common/CardSpin.h"

#include <cmath>

namespace Qingya::View {

void ShowBlood::Fill(const BloodCfg& row, bool isPicked) {
    SetActive(true);
    ShowBloodPlate(row, SpriteHelper::CommonAtlas, NameIcon, Name);
    Desc->SetText(row.Desc);
    BloodStone->SetText(std::to_string(row.BloodStoneCost));
    // Filling must not fire OnValueChanged, whose handler in CreateRoleView would write the pick
    // back to the model.
    Tog->SetIsOnWithoutNotify(isPicked);

    ShowBloodShimmer(row, *QualityEffect);
}

void ShowBlood::Spin() {
    _spin.Kill();
    // The remainder folds the angle into -180 to 180: 260 becomes -100, so the back shows, while
    // 300 becomes -60 and hides it.
    _spin = SpinCard(
        Object(), [this](float degrees) { Back->SetActive(std::abs(std::remainder(degrees, 360.0F)) > 90); });
}

} // namespace Qingya::View
