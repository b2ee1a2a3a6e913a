#pragma once

#include "framework/event/Unregister.h"
#include "platform/scene/Component.h"

namespace Qingya::Velk {

// Undoes the registrations it was given when its scene object is destroyed.
class UnregisterOnDestroyTrigger final : public Component {
public:
    // Not OnDestroy, which an object that was never active does not get.
    ~UnregisterOnDestroyTrigger() override { _unregisters.UnregisterAll(); }

    void AddUnregister(UnregisterPtr unregister) { AddToUnregisterList(std::move(unregister), _unregisters); }
    void RemoveUnregister(const UnregisterPtr& unregister) {
        std::erase(_unregisters.UnregisterList, unregister);
    }

private:
    void OnDestroy() override { _unregisters.UnregisterAll(); }

    IUnregisterList _unregisters;
};

} // namespace Qingya::Velk
