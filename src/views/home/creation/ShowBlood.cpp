#include "views/home/creation/ShowBlood.h"

#include <cmath>

namespace Qingya::View {
namespace {

constexpr float SpinDegrees = -360;
constexpr float SpinSeconds = 1;

} // namespace

void ShowBlood::Fill(const BloodCfg& row, bool isPicked) {
    SetActive(true);
    ShowBloodPlate(row, SpriteHelper::CommonAtlas, NameIcon, Name);
    Desc->SetText(row.Desc);
    BloodStone->SetText(std::to_string(row.BloodStoneCost));
    Tog->SetIsOnWithoutNotify(isPicked);

    const bool isOfTheBest = row.Quality == cfg::TypeQuality::SS;
    QualityEffect->SetActive(isOfTheBest);
    if (isOfTheBest) {
        QualityEffect->PlayLooping("PGFX_601");
    }
}

void ShowBlood::Spin() {
    _spin.Kill();
    _spin = Tweens::Value(&Object(), 0, SpinDegrees, SpinSeconds, {this, &ShowBlood::TurnTo});
}

void ShowBlood::TurnTo(float degrees) {
    Object().SetFlip(degrees);
    Back->SetActive(std::abs(std::remainder(degrees, 360.0F)) > 90);
}

} // namespace Qingya::View
