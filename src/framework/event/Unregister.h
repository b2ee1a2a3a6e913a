#pragma once

#include "platform/core/Delegate.h"

#include <memory>
#include <utility>
#include <vector>

namespace Qingya {
class SceneObject;
}

namespace Qingya::Velk {

// Undoes one registration.
class IUnregister {
public:
    virtual ~IUnregister() = default;
    virtual void Unregister() = 0;
};

// What registering a handler gives back. Letting go of it leaves the handler registered.
using UnregisterPtr = std::shared_ptr<IUnregister>;

// Runs its action at most once.
class CustomUnregister final : public IUnregister {
public:
    explicit CustomUnregister(Action<> onUnregister) : _onUnregister(std::move(onUnregister)) {}
    void Unregister() override { std::exchange(_onUnregister, {})(); }

private:
    Action<> _onUnregister;
};

// For an object that collects registrations and undoes them together.
class IUnregisterList {
public:
    void UnregisterAll() {
        for (const UnregisterPtr& unregister : std::exchange(UnregisterList, {})) {
            unregister->Unregister();
        }
    }

    std::vector<UnregisterPtr> UnregisterList;
};

inline void AddToUnregisterList(UnregisterPtr self, IUnregisterList& unregisterList) {
    unregisterList.UnregisterList.push_back(std::move(self));
}

// Ties a registration to a scene object: this is how a screen's handlers go when the screen does.
void UnregisterWhenSceneObjectDestroyed(UnregisterPtr self, SceneObject& sceneObject);

} // namespace Qingya::Velk
