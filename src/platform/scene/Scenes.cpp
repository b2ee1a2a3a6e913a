/*
 * Keeps scenes as named builder functions and drives the components' hooks through the four frame
 * phases it subscribes to. Loading a scene notes its name and runs its builder to create the
 * objects. Components waiting in _starting get Start and move to _updating, which serves both
 * Update and LateUpdate. Destruction gathers in the doomed lists, is carried out in its own phase,
 * and ends by freeing the dead. Handles in these lists go null when their target dies, so the
 * loops test them.
 */
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace Qingya {
namespace {

// Holds what is created before any scene has been loaded.
constexpr const char* UntitledScene = "Untitled";

Handle<SceneObject> FindActiveByName(const std::vector<Handle<SceneObject>>& objects, std::string_view name) {
    // An inactive object is skipped with its whole subtree, so an active child below it is not
    // found. The walk goes depth first: with roots A and B, a match deep inside A wins over B
    // itself.
    for (const auto& object : objects) {
        if (!object->ActiveSelf()) {
            continue;
        }
        if (const auto found = object->Name() == name ? object : FindActiveByName(object->Children(), name)) {
            return found;
        }
    }
    return {};
}

} // namespace

Scenes::Scenes() {
    App().OnFrame(FramePhase::Start).Add({this, &Scenes::RunStart});
    App().OnFrame(FramePhase::Update).Add({this, &Scenes::RunUpdate});
    App().OnFrame(FramePhase::LateUpdate).Add({this, &Scenes::RunLateUpdate});
    App().OnFrame(FramePhase::Destruction).Add({this, &Scenes::RunDestruction});
    App().OnQuit.Add({this, &Scenes::Quit});
}

Scenes::~Scenes() = default;

void Scenes::Register(std::string name, Action<> build) {
    _builders[std::move(name)] = std::move(build);
}

bool Scenes::Load(const std::string& name, LoadSceneMode mode) {
    if (!IsKnown(name)) {
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        // Roots kept across scenes carry an empty scene name and survive. Roots() is a snapshot,
        // so destroying does not disturb the loop, and the null test covers a root that went down
        // with an earlier one.
        for (const auto& root : Roots()) {
            if (root && !root->_scene.empty()) {
                root->DestroyImmediate();
            }
        }
        _loaded.clear();
    }
    // The name goes in before the builder runs, so ActiveScene() already answers with it while
    // objects are being created.
    _loaded.push_back(name);
    Log::Guarded(_builders.at(name));
    OnSceneLoaded(name);
    return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadSceneMode mode, bool activateOnLoad) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = std::move(name);
    load->_mode = mode;
    load->_activationAllowed = activateOnLoad;
    _loads.push_back(load);
    return load;
}

bool Scenes::Unload(const std::string& name) {
    if (!IsLoaded(name)) {
        return false;
    }
    // Destroy() waits for the end of the frame, so _roots can be walked directly here.
    for (const auto& root : _roots) {
        if (root->_scene == name) {
            root->Destroy();
        }
    }
    // A scene loaded twice additively is listed twice, and both entries go. Comparing with a copy
    // keeps the value steady while entries are removed.
    std::erase(_loaded, std::string(name));
    return true;
}

bool Scenes::IsLoaded(const std::string& name) const {
    return std::ranges::find(_loaded, name) != _loaded.end();
}

std::string Scenes::ActiveScene() const {
    return _loaded.empty() ? UntitledScene : _loaded.back();
}

std::vector<Handle<SceneObject>> Scenes::Roots() const {
    return SceneObject::HandlesOf(_roots);
}

Handle<SceneObject> Scenes::FindObject(std::string_view name) const {
    return FindActiveByName(Roots(), name);
}

bool Scenes::IsKnown(const std::string& name) const {
    if (!_builders.contains(name)) {
        Log::Error("There is no scene \"{}\".", name);
    }
    return _builders.contains(name);
}

void Scenes::AdvanceLoads() {
    // The list is emptied first, so a load requested by a builder waits for the next frame. A load
    // still awaiting activation goes back in, already marked done, and is checked again each
    // frame.
    for (const auto& load : std::exchange(_loads, {})) {
        load->_done = true;
        load->_failed = !IsKnown(load->_name);
        if (load->_failed) {
            continue;
        }
        if (load->_activationAllowed) {
            load->_activated = Load(load->_name, load->_mode);
        } else {
            _loads.push_back(load);
        }
    }
}

void Scenes::RunStart() {
    AdvanceLoads();
    // Components scheduled by a Start hook land in the fresh list and are handled in this same
    // frame.
    while (!_starting.empty()) {
        for (const auto& component : std::exchange(_starting, {})) {
            if (!component) {
                continue;
            }
            // One that was switched off in the meantime is scheduled again when it comes back.
            component->_scheduled = component->_running;
            if (component->_running) {
                _updating.push_back(component);
                component->RunHook(&Component::Start);
            }
        }
    }
}

void Scenes::RunUpdate() {
    // A component that is switched off but has a hook stays listed and is passed over until it
    // runs again.
    std::erase_if(_updating, [](const Handle<Component>& component) {
        return !component || (!component->_hasUpdate && !component->_hasLateUpdate);
    });
    for (const auto& handle : _updating) {
        if (Component* component = handle.Get(); component && component->_running && component->_hasUpdate) {
            component->RunHook(&Component::Update);
        }
    }
}

void Scenes::RunLateUpdate() {
    for (const auto& handle : _updating) {
        if (Component* component = handle.Get();
            component && component->_running && component->_hasLateUpdate) {
            component->RunHook(&Component::LateUpdate);
        }
    }
}

void Scenes::RunDestruction() {
    // Hooks run during destruction may doom more, so this repeats until neither list refills.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                component->Object().RemoveNow(*component);
            }
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                object->DestroyImmediate();
            }
        }
    }
    // Each list is moved out before its contents are freed, so a destructor that reaches the
    // member finds it empty.
    std::exchange(_deadComponents, {});
    std::exchange(_deadObjects, {});
}

void Scenes::Quit() {
    for (const auto& component : FindAll<Component>()) {
        if (component && component->_awake) {
            component->RunHook(&Component::OnApplicationQuit);
        }
    }
    // Newest first, since later objects lean on earlier ones. What a hook creates now is simply dropped.
    const auto roots = Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (*root) {
            (*root)->DestroyImmediate();
        }
    }
    // Works off whatever the teardown doomed and frees the dead without waiting for the frame
    // phase.
    RunDestruction();
}

} // namespace Qingya
