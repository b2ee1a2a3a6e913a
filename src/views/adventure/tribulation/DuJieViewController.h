#pragma once

#include "adventure/tribulation/DuJieModel.h"
#include "framework/ui/UIController.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "views/adventure/tribulation/ThunderGroup.h"

namespace Qingya::View {

// The tribulation screen's widgets, and the track with its sweeping cursor. The rules measure in percent of
// the track between its two end caps; this is where that meets the canvas.
class DuJieViewController final : public Velk::UIController {
public:
    Handle<View::ThunderGroup> ThunderGroup = Bind("ThunderGroup");
    Handle<Button> BtnRule = Bind("BtnRule");
    Handle<Button> BtnWatchAd = Bind("BtnWatchAd");
    Handle<Button> BtnConfirmDuJie = Bind("BtnConfirm");
    Handle<SkeletonGraphic> SpineThunder = Bind("SpineThunder");
    Handle<SkeletonGraphic> SpineDuJieResult = Bind("SpineResult");

    // The track.
    float UsableWidth() const;
    void ShowAreas(const GameLogic::DuJieArea& blue, const GameLogic::DuJieArea& gold);

    // The cursor. A rewound one stands at the left end, and a stopped one goes on the way it went.
    void Rewind();
    void Sweep();
    void Stop();
    bool IsStop() const { return _isStop; }
    GameLogic::DuJieArea Cursor() const;

private:
    void Turn();
    void Place(SceneObject& widget, const GameLogic::DuJieArea& area, float border) const;

    Handle<Image> DuJieArea = Bind("Track");
    Handle<Image> BlueArea = Bind("Track/Blue");
    Handle<Image> GoldArea = Bind("Track/Gold");
    Handle<Image> Vernier = Bind("Track/Vernier");

    float Speed = Setting("speed", 1.0F); // seconds from end to end
    float Direction = -1;
    bool _isStop = true;
    Tween _sweep;
};

} // namespace Qingya::View
