/*
 * Binds the objects of the more-games screen by their paths under Panel, so an object renamed in
 * the template has to be renamed here too.
 */
#pragma once

#include "framework/ui/UIController.h"
#include "services/crosspromo/AutoScrollRect.h"
#include "services/crosspromo/PushGameItem.h"

namespace Qingya::Services {

// The widgets of the more-games screen.
class PushGameController final : public Velk::UIController {
public:
    Handle<SceneObject> contentRoot = Bind("Panel/Scroll/Content");
    Handle<SceneObject> objItem = Bind("Panel/Item");
    Handle<Button> closeBtn = Bind("Panel/BtnClose");
    Handle<AutoScrollRect> scrollRect = Bind("Panel/Scroll");
};

} // namespace Qingya::Services
