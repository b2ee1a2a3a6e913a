#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace Qingya::Velk {

// Sits on "PersistentRoot", the framework's object that is kept for the whole run.
class PersistentManager final : public Component {
public:
    // Null before Init.
    static PersistentManager* Instance() { return SceneSingletonSlot<PersistentManager>::Get().Get(); }

    static void Init() {
        if (!Instance()) {
            const Handle<SceneObject> root = SceneObject::Create("PersistentRoot");
            root->KeepAcrossScenes();
            SceneSingletonSlot<PersistentManager>::Get() = root->AddComponent<PersistentManager>();
        }
    }

    // The start-up hook, called before the first scene loads.
    static void OnInitialized() { Init(); }
};

} // namespace Qingya::Velk
