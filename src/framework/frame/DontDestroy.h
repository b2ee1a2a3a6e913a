#pragma once

#include "platform/scene/Component.h"

namespace Qingya::Velk {

// Keeps its scene object across scene changes.
class DontDestroy final : public Component {
    void Awake() override { Object().KeepAcrossScenes(); }
};

} // namespace Qingya::Velk
