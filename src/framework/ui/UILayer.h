#pragma once

#include "platform/core/Record.h"

namespace Qingya::Velk {

// Everything on a higher layer is drawn above everything on a lower one.
enum class UILayer {
    UIBackground = 100,
    UIDefault,
    UISystem,
    UIFloating,
    UIPopupBelowLoading,
    UILoading,
    UIPopupAboveLoading,
    UITips,
    UIGuide,
    UITop,
};
QINGYA_ENUM(UILayer, UIBackground, UIDefault, UISystem, UIFloating, UIPopupBelowLoading, UILoading,
            UIPopupAboveLoading, UITips, UIGuide, UITop)

} // namespace Qingya::Velk
