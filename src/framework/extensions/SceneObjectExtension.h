#pragma once

#include "platform/scene/Component.h"

namespace Qingya::Velk {

// What a particle effect tells of its timing.
class ParticleEffect : public Component {
public:
    float Duration = Setting("duration", 0.0F);
    float StartDelay = Setting("startDelay", 0.0F);
    bool Loop = Setting("loop", false);
};

// Operations on a scene object that may be missing or destroyed.
namespace SceneObjectExtension {

template <class T>
Handle<T> GetOrAddComponent(const Handle<SceneObject>& self) {
    return self ? self->GetOrAddComponent<T>() : Handle<T>();
}

template <class T>
Handle<T> FindInParents(const Handle<SceneObject>& self) {
    return self ? self->GetComponentInParent<T>() : Handle<T>();
}

// A reset copy under the parent. Throws for a missing object.
Handle<SceneObject> InstantiateSelf(const Handle<SceneObject>& self, const Handle<SceneObject>& parent);

void CustomSetActive(const Handle<SceneObject>& self, bool active);
void SetLayerRecursively(const Handle<SceneObject>& self, int layer);
void DestroySafe(const Handle<SceneObject>& self, float delay = 0);
Handle<SceneObject> ToStretchParent(const Handle<SceneObject>& self);
void KeepAcrossScenes(const Handle<SceneObject>& self);
inline void KeepAcrossScenes(const Component& self) {
    self.Object().KeepAcrossScenes();
}

// Until the last effect that does not loop has ended, and at least the object's own duration.
float GetParticleEffectDuration(const Handle<SceneObject>& self);

constexpr bool IsRuntimeMode() {
    return true;
}

} // namespace SceneObjectExtension
} // namespace Qingya::Velk
