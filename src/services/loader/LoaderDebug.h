#pragma once

#include "platform/scene/Component.h"

namespace Qingya::Services {

// Warns, across the middle of the loader's screen, that the cloud settings are not those of production.
class LoaderDebug final : public Component {
public:
    bool HasServer = false;

private:
    void Update() override;

    Handle<SceneObject> _banner = Bind("DebugBanner");
};

} // namespace Qingya::Services
