/*
 * Converts between the rules' track units and canvas widths, and moves the cursor to and fro.
 * Place maps areas onto the track, Cursor does the reverse, and Turn chains one tween after
 * another, flipping Direction each time.
 */
#include "views/adventure/tribulation/DuJieViewController.h"

namespace Qingya::View {
namespace {

constexpr float TrackLength = GameLogic::DuJieModel::TrackLength;

float EndCapOf(const Image& image) {
    return image.GetSprite()->Border().front();
}

float WidthBetweenCaps(const Image& image) {
    return image.Object().Width() - 2 * EndCapOf(image);
}

void MoveAlongTrack(SceneObject& widget, float x) {
    widget.SetLocalPosition({x, widget.LocalPosition().y});
}

} // namespace

float DuJieViewController::UsableWidth() const {
    return WidthBetweenCaps(*DuJieArea);
}

void DuJieViewController::ShowAreas(const GameLogic::DuJieArea& blue, const GameLogic::DuJieArea& gold) {
    Place(BlueArea->Object(), blue, 0);
    Place(GoldArea->Object(), gold, EndCapOf(*GoldArea));
}

// With 560 usable, an area a quarter of TrackLength wide and centred at three quarters becomes 140
// wide at x = 0.75 * 560 - 280 = 140. The border is added on both sides, so end caps lie outside
// the measured area.
void DuJieViewController::Place(SceneObject& widget, const GameLogic::DuJieArea& area, float border) const {
    const float usable = UsableWidth();
    widget.SetWidth(2 * border + area.width / TrackLength * usable);
    MoveAlongTrack(widget, area.MiddlePos / TrackLength * usable - usable / 2);
}

void DuJieViewController::Rewind() {
    _sweep.Kill();
    _isStop = true;
    // Turn flips this before moving, so the first run goes right.
    Direction = -1;
    MoveAlongTrack(Vernier->Object(), -UsableWidth() / 2);
}

void DuJieViewController::Sweep() {
    _isStop = false;
    // A paused tween is still active and goes on from where it stopped; after Rewind there is
    // none, and Turn starts one.
    if (_sweep.IsActive()) {
        _sweep.Resume();
    } else {
        Turn();
    }
}

void DuJieViewController::Stop() {
    _isStop = true;
    _sweep.Pause();
}

void DuJieViewController::Turn() {
    Direction = -Direction;
    _sweep = Tweens::MoveX(&Vernier->Object(), Direction * UsableWidth() / 2, Speed)
                 .SetEase(Easing::Linear)
                 .OnComplete({this, &DuJieViewController::Turn});
}

// The inverse of Place: x = 140 on 560 usable gives (280 + 140) / 560, or 0.75 of TrackLength.
GameLogic::DuJieArea DuJieViewController::Cursor() const {
    const float usable = UsableWidth();
    return {.width = WidthBetweenCaps(*Vernier) / usable * TrackLength,
            .MiddlePos = (usable / 2 + Vernier->Object().LocalPosition().x) / usable * TrackLength};
}

} // namespace Qingya::View
