#pragma once

#include "game/start/DravArchitecture.h"
#include "platform/core/DateTime.h"
#include "platform/core/Task.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace Qingya::GameLogic {

// Sits on the upgrade screen's ad button and counts down to the next ad. The button has the children
// "ShowNum" (the ads left, perhaps with an "Icon") and "LengQue" (the countdown, with a "Text").
class WatchAdTimeHelpr final : public Component, public GameController {
public:
    // Takes up a countdown that is still running from an earlier visit.
    void Init();

    // Gives the button its greyed look (`isShow`) or its normal one, once the picture has loaded.
    void SetWatchAdIcon(Handle<Image> icon, bool isShow);

    bool IsShowTime = false;
    DateTime OnClickTime; // when the countdown ends, in local time
    TimeSpan Interval;    // what is left of it

    Handle<Button> WatchAdButton = Bind();
    Handle<SceneObject> ShowWatchNumRoot = Bind("ShowNum");
    Handle<SceneObject> LengQueRoot = Bind("LengQue");

private:
    void Update() override;

    LatestRequest _look;
};
QINGYA_COMPONENT(WatchAdTimeHelpr);

} // namespace Qingya::GameLogic
