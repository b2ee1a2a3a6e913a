/*
 * Holds the unit-test switch and finds or builds scene objects along a slash-separated path.
 * Top-level objects are made in CreateTopLevel, which keeps them across scenes only outside
 * unit-test mode.
 */
#include "framework/singleton/SingletonCreator.h"

namespace Qingya::Velk {
namespace {

struct SingletonMode {
    bool IsUnitTest = false;
};

} // namespace

bool SingletonCreator::IsUnitTestMode() {
    return Global<SingletonMode>().IsUnitTest;
}

void SingletonCreator::SetUnitTestMode(bool on) {
    Global<SingletonMode>().IsUnitTest = on;
}

Handle<SceneObject> SingletonCreator::FindSceneObject(std::string_view path, bool build, bool keep) {
    if (path.empty()) {
        return {};
    }
    Handle<SceneObject> parent;
    for (const std::string& name : Split(path, "/")) {
        // Only the first name is sought in the scenes, later ones under the object before. With
        // build set and Managers present, "Managers/Audio" creates at most Audio.
        Handle<SceneObject> object = parent ? parent->Find(name) : Global<Scenes>().FindObject(name);
        if (!object) {
            if (!build) {
                return {};
            }
            object = parent ? SceneObject::Create(name, parent) : CreateTopLevel(name, keep);
        }
        parent = object;
    }
    return parent;
}

Handle<SceneObject> SingletonCreator::CreateTopLevel(std::string name, bool keep) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(name));
    if (keep && !IsUnitTestMode()) {
        object->KeepAcrossScenes();
    }
    return object;
}

} // namespace Qingya::Velk
