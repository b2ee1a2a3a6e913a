/*
 * Shortcuts for copying, activating, layering, destroying, stretching and timing scene objects.
 * They differ on a missing object: copying throws, while activating, destroying and timing accept
 * it, and the others dereference the handle at once.
 */
#include "framework/extensions/SceneObjectExtension.h"

#include "framework/extensions/TransformExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Qingya::Velk::SceneObjectExtension {

Handle<SceneObject> InstantiateSelf(const Handle<SceneObject>& self, const Handle<SceneObject>& parent) {
    if (!self) {
        throw std::invalid_argument("self");
    }
    Handle<SceneObject> copy = Instantiate(self, parent);
    TransformExtension::ResetTRS(copy);
    return copy;
}

void CustomSetActive(const Handle<SceneObject>& self, bool active) {
    // Compares the object's own flag, so SetActive is not called when nothing would change.
    if (self && self->ActiveSelf() != active) {
        self->SetActive(active);
    }
}

void SetLayerRecursively(const Handle<SceneObject>& self, int layer) {
    self->SetLayer(layer);
    for (const auto& child : self->Children()) {
        SetLayerRecursively(child, layer);
    }
}

void DestroySafe(const Handle<SceneObject>& self, float delay) {
    if (self) {
        self->Destroy(delay);
    }
}

Handle<SceneObject> ToStretchParent(const Handle<SceneObject>& self) {
    self->SetAnchors({0, 0}, {1, 1});
    self->SetOffsets({}, {});
    return self;
}

void KeepAcrossScenes(const Handle<SceneObject>& self) {
    self->KeepAcrossScenes();
}

float GetParticleEffectDuration(const Handle<SceneObject>& self) {
    if (!self) {
        return 0;
    }
    const auto own = self->GetComponent<ParticleEffect>();
    // The object's own duration counts without its delay, even if it loops. With 2 here, a child
    // lasting 1.5 after a delay of 1 raises the result to 2.5, and a looping child adds nothing.
    float longest = own ? own->Duration : 0;
    for (const auto& effect : self->GetComponentsInChildren<ParticleEffect>()) {
        if (!effect->Loop) {
            longest = std::max(longest, effect->Duration + effect->StartDelay);
        }
    }
    return longest;
}

} // namespace Qingya::Velk::SceneObjectExtension
