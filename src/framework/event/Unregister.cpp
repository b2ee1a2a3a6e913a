/*
 * Hands registrations to a single trigger component on the scene object, which is added on first
 * use.
 */
#include "framework/event/Unregister.h"

#include "framework/event/UnregisterOnDestroyTrigger.h"

namespace Qingya::Velk {

void UnregisterWhenSceneObjectDestroyed(UnregisterPtr self, SceneObject& sceneObject) {
    sceneObject.GetOrAddComponent<UnregisterOnDestroyTrigger>()->AddUnregister(std::move(self));
}

} // namespace Qingya::Velk
