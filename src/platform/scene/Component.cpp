/*
 * Takes a component from construction to its last hook and keeps the table of classes that
 * templates name. A constructor claims the object that SceneObject::BeginComponent announced, and
 * Install then lets CatchUp run hooks. From there each change of the enabled flag or of the
 * object's activity goes through CatchUp, until Finish closes the component for good.
 */
#include "platform/scene/Component.h"

#include "platform/core/Application.h"
#include "platform/scene/Scenes.h"

#include <map>

namespace Qingya {
namespace {

// Filled while the program starts, before there is an Application, and only read afterwards.
auto& RegisteredComponents() {
    static std::map<std::string, void (*)(SceneObject&), std::less<>> table;
    return table;
}

SceneObject& Claim(SceneObject*& receiver) {
    if (!receiver) {
        throw std::logic_error("A component can only be made by AddComponent.");
    }
    // Clears the announcement, so each one serves a single constructor.
    return *std::exchange(receiver, nullptr);
}

} // namespace

Component::Component() : _object(Claim(Global<Scenes>()._receivingComponent)) {}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        OnEnabledChanged();
        CatchUp();
    }
}

void Component::Remove() {
    Global<Scenes>()._doomedComponents.emplace_back(this);
}

void Component::Present(const char* name, const PropertyValue& value) const {
    if (Visual* visual = _object.GetVisual()) {
        visual->Set(name, value);
    }
}

void Component::Watch(const char* name, Action<> changed) const {
    if (Visual* visual = _object.GetVisual()) {
        visual->Watch(name, std::move(changed));
    }
}

void Component::RunHook(void (Component::*hook)()) {
    Log::Guarded([&] { (this->*hook)(); });
}

// Runs whichever hooks lie between the state the component last saw and the present one. A hook may change
// that state again, so nothing is decided ahead of time.
void Component::CatchUp() {
    // Before Install the constructor may still be running, when a virtual call would not reach the
    // derived class.
    if (!_installed || _finished) {
        return;
    }
    if (!_awake && _object.ActiveInHierarchy()) {
        _awake = true;
        RunHook(&Component::Awake);
    }
    // Awake may have destroyed the component or changed its state, so both are read afresh.
    if (_finished || _running == IsActiveAndEnabled()) {
        return;
    }
    // Flipped before the hook runs, so that a nested CatchUp compares against the new state.
    _running = !_running;
    if (_running && !std::exchange(_scheduled, true)) {
        Global<Scenes>()._starting.emplace_back(this);
    }
    RunHook(_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    // Marked first, so a hook that destroys its own object does not run the hooks twice.
    if (std::exchange(_finished, true)) {
        return;
    }
    if (std::exchange(_running, false)) {
        RunHook(&Component::OnDisable);
    }
    if (_awake) {
        RunHook(&Component::OnDestroy);
    }
}

bool ComponentRegistry::Register(std::string_view name, void (*attach)(SceneObject&)) {
    // A name already taken keeps its first class, and the result is false.
    return RegisteredComponents().emplace(name, attach).second;
}

bool ComponentRegistry::Attach(std::string_view name, SceneObject& object) {
    const auto entry = RegisteredComponents().find(name);
    if (entry == RegisteredComponents().end()) {
        return false;
    }
    entry->second(object);
    return true;
}

} // namespace Qingya
