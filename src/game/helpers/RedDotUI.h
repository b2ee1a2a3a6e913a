#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Qingya::GameLogic {

// Shows a badge while its node of the red-dot tree is lit. A path has one live badge: the last to call init.
class RedDotUI final : public Component {
public:
    // Shows or hides the badge. The first call also follows the node, until this component is disabled.
    void init();

    std::string Path;
    Handle<SceneObject> RedDot = Object().Find("RedDot");

private:
    void OnDisable() override;
    void Show(int value) { RedDot->SetActive(value > 0); }

    bool _isInit = false;
};
QINGYA_COMPONENT(RedDotUI);

} // namespace Qingya::GameLogic
