#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Visual.h"

#include <string>
#include <string_view>

namespace Qingya {

// A behaviour attached to a scene object, which owns it. Make one with SceneObject::AddComponent.
//
// A component knows its object from the start of its construction, so it can bind its widgets and read its
// settings in member initialisers:
//
//     Handle<Button> Close = Bind("Panel/BtnClose");
//     int FightNum = Setting("fightNum", 6);
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return _object; }

    // Shows or hides the whole object.
    void SetActive(bool active) const { _object.SetActive(active); }

    // A disabled component gets no updates and no input.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object.ActiveInHierarchy(); }

    // Takes this component off its object at the end of the frame.
    void Remove();

protected:
    Component();

    // The object or component at a path below this object; see SceneObject::Get. The type may be left for the
    // member to decide. BindAll gives one for each child of the object at the path.
    struct Binding {
        SceneObject& from;
        std::string_view path;

        template <class T>
        operator Handle<T>() const {
            return from.Get<T>(path);
        }
    };
    Binding Bind(std::string_view path = {}) const { return {_object, path}; }

    template <class T>
    Handle<T> Bind(std::string_view path = {}) const {
        return _object.Get<T>(path);
    }

    template <class T>
    std::vector<Handle<T>> BindAll(std::string_view path) const {
        std::vector<Handle<T>> all;
        for (const auto& child : _object.Get<SceneObject>(path)->Children()) {
            all.push_back(child->Get<T>());
        }
        return all;
    }

    // A property of this object's template item or of an Attach block within it.
    template <class T>
    T Setting(const char* name, T fallback) const {
        const Visual* visual = _object.GetVisual();
        return visual ? ValueOr(visual->Get(name), std::move(fallback)) : fallback;
    }
    std::string Setting(const char* name, const char* fallback) const {
        return Setting(name, std::string(fallback));
    }

    // Hands a value to the template item, whose bindings decide how it looks, or follows one of its values.
    void Present(const char* name, const PropertyValue& value) const;
    void Watch(const char* name, Action<> changed) const;

    // Hooks. A failure in one is logged and stops nothing else.
    virtual void Awake() {}     // once, when the object is first active
    virtual void OnEnable() {}  // whenever it becomes active and enabled
    virtual void Start() {}     // once, before its first update
    virtual void OnDisable() {} // whenever it stops being active and enabled
    virtual void OnDestroy() {} // only if it has woken
    virtual void OnApplicationQuit() {}

    // After SetEnabled changed the flag, even on an inactive object.
    virtual void OnEnabledChanged() {}

    // On the copy of an object that was made in code, with the component of the same class that it mirrors.
    virtual void CopyFrom(const Component& /*original*/) {}

private:
    friend class SceneObject;
    friend class Scenes;

    // Once a frame. Private so that no override calls them: reaching these bodies shows that the class has no
    // such hook, and it is not called again.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    void RunHook(void (Component::*hook)());
    void CatchUp();
    void Finish();

    SceneObject& _object;
    Component& (*_addAnother)(SceneObject&) = nullptr;
    bool _enabled = true;
    bool _installed = false;
    bool _awake = false;
    bool _running = false;
    bool _scheduled = false;
    bool _finished = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

// The components that a template may attach by name.
class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, [](SceneObject& object) { object.GetOrAddComponent<T>(); });
    }

    // False when no class has that name.
    static bool Attach(std::string_view name, SceneObject& object);

private:
    static bool Register(std::string_view name, void (*attach)(SceneObject&));
};

// Placed after a component's class, in its header: lets templates say `Attach { type: "Type" }`.
#define QINGYA_COMPONENT(Type)                                                                               \
    inline const bool Type##IsRegistered = ::Qingya::ComponentRegistry::Register<Type>(#Type)

} // namespace Qingya
