#pragma once

#include "framework/ui/UILayer.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Qingya {
class Canvas;
}

namespace Qingya::Velk {

// What lies behind a screen and stops clicks from passing it. A click on an interactable mask calls
// the screen's OnClickMaskArea.
enum class UIMask { None, Transparency, TransparencyInteractable, Custom, CustomInteractable };
QINGYA_ENUM(UIMask, None, Transparency, TransparencyInteractable, Custom, CustomInteractable)

enum class CurrencyType { Silver, Gold, Strength, Gem };
QINGYA_ENUM(CurrencyType, Silver, Gold, Strength, Gem)

// The component on the root of a screen's template. It holds the settings that the template gives;
// each screen's own controller adds its widgets.
class UIController : public Component {
public:
    UIController();

    Handle<Canvas> canvas;
    UILayer sortingLayer = Setting("sortingLayer", UILayer::UIDefault);
    UIMask mask = Setting("mask", UIMask::None);

    // A covering screen hides all below it but those that always show.
    bool alwaysShow = Setting("alwaysShow", false);
    bool hideOtherViewWhenThisOnTop = Setting("hideOtherViewWhenThisOnTop", false);

    // A closed screen waits for reuse: for good, or for this many seconds of real time.
    bool cacheWhenClosed = Setting("cacheWhenClosed", false);
    float destroyDelay = Setting("destroyDelay", 30.0F);

    bool useOpenAnimation = Setting("useOpenAnimation", false);
    bool useCloseAnimation = Setting("useCloseAnimation", false);

    bool showCurrencyBar = Setting("showCurrencyBar", false);
    std::vector<CurrencyType> currencyTypes;
};

} // namespace Qingya::Velk
