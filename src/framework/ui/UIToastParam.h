#pragma once

#include "framework/ui/UILayer.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <string>

namespace Qingya {
class Sprite;
}

namespace Qingya::Velk {

// One toast: it rises while it fades in, stays, and rises further while it fades out, in real time.
struct UIToastParam {
    static Vec2 ScreenCenter();

    std::string assetName = "UIToast";
    std::string content;
    Vec2 screenPoint = ScreenCenter(); // in pixels
    Color color;
    float fadeinDuration = 0.5F;
    float fadeinOffset = 90;
    float fadeoutDuration = 0.5F;
    float fadeoutOffset = 180;
    float stay = 1;
    bool bgShow = true;
    std::shared_ptr<Sprite> bgSprite;
    Color bgColor{0, 0, 0, 200.0F / 255};
    UILayer sortingLayer = UILayer::UITips;
    int sortingOrder = 0;
};

} // namespace Qingya::Velk
