/*
 * Spins an icon from a per-frame listener while the overlay is shown, and closes it after a time
 * limit when BlockCanAutoHide is set. OnShow registers the listener and resets both timers;
 * OnClose takes it off.
 */
#include "views/common/BlockView.h"

#include "framework/frame/UpdateManager.h"
#include "game/helpers/StaticHelper.h"

#include <cmath>

namespace Qingya::View {

void BlockView::OnShow() {
    // It may be shown again without having closed.
    Velk::UpdateProviderExtension::RemoveUpdateListener({this, &BlockView::Updatetime});
    Velk::UpdateProviderExtension::AddUpdateListener({this, &BlockView::Updatetime});
    _timer = 0;
    _globeltimer = 0;
}

void BlockView::OnClose() {
    Velk::UpdateProviderExtension::RemoveUpdateListener({this, &BlockView::Updatetime});
}

void BlockView::Updatetime() {
    constexpr float IntervalTime = 0.05F;
    constexpr float AutoHideTime = 7;
    constexpr float DegreesPerStep = -30;

    // Turns 30 degrees once more than 0.05 seconds have gathered, so twelve steps make a full
    // turn.
    if (_timer > IntervalTime) {
        _controller->turnSp->SetRotation(std::fmod(_controller->turnSp->Rotation() + DegreesPerStep, 360.0F));
        _timer = 0;
    }
    _timer += App().Time().Delta;
    if (StaticHelper::Instance().BlockCanAutoHide) {
        // This timer advances only while the flag is set, so the 7 seconds leave out time spent
        // without it.
        if (_globeltimer > AutoHideTime) {
            Close();
        }
        _globeltimer += App().Time().Delta;
    }
}

} // namespace Qingya::View
