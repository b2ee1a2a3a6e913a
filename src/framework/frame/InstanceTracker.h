#pragma once

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

#include <any>

namespace Qingya::Velk {

// Reports the destruction of its scene object, with a key chosen by whoever added it.
class InstanceTracker final : public Component {
public:
    Action<InstanceTracker&> OnDestroyed;
    std::any Key;

private:
    void OnDestroy() override { OnDestroyed(*this); }
};

} // namespace Qingya::Velk
