/*
 * Carries out the shared pause count, the busy overlay and the wait for a network. SetPause turns
 * the count into a time scale of 0 or 1.
 */
#include "game/helpers/StaticHelper.h"

#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/web/Web.h"

namespace Qingya::GameLogic {

void StaticHelper::SetPause(bool pause) {
    Log::Info("PauseManager : pause : {}, bPause :  {}", pause, _bPause);
    _bPause += pause ? 1 : -1;

    // If somebody set time going again under an earlier pause, only a change of state overrules them.
    const bool staysPaused = _bPause >= (pause ? 2 : 1);
    // Going from 0 to 1 stops time and from 1 to 0 starts it. Going from 1 to 2 while the scale is
    // 1 leaves time running.
    if (!staysPaused || App().Time().Scale != 1) {
        App().SetTimeScale(Paused() ? 0 : 1);
    }

    if (_bPause < 0) {
        Log::Error("PauseManager : pause : {}, bPause :  {}, timeScale :  {}", pause, _bPause,
                   NumberText(App().Time().Scale));
    }
}

void StaticHelper::ShowBlock(bool show, bool canAutoHide) {
    constexpr std::string_view Overlay = "BlockView";
    // Set before the view opens, so the overlay can read it on opening.
    Instance().BlockCanAutoHide = canAutoHide;
    if (show) {
        Velk::UI().OpenView(Overlay);
    } else {
        Velk::UI().CloseView(Overlay);
    }
}

Task<> StaticHelper::checkNetCan() {
    co_await WaitUntil([] { return Web::Reachability() != NetworkReachability::NotReachable; });
    co_await NextFrame();
}

} // namespace Qingya::GameLogic
