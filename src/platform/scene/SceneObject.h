#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Qingya {

class Component;

// A named node of the scene, with ordered children and components. The scene owns it; keep a Handle.
class SceneObject final : public Transform, public Tracked {
    struct Key {};

public:
    // Makes a fresh copy under a parent, or at the top level.
    using Blueprint = std::function<Handle<SceneObject>(Handle<SceneObject> parent)>;

    static Handle<SceneObject> Create(std::string name = {}, Handle<SceneObject> parent = {});
    SceneObject(Key, std::string name);
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // An object is shown and updated while it and all its ancestors are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy. Later children draw over earlier ones. Children() is a snapshot, safe to change things in.
    Handle<SceneObject> Parent() const;
    void SetParent(Handle<SceneObject> parent, bool keepWorldPosition = false);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Handle<SceneObject> Child(int index) const;
    std::vector<Handle<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Paths are names joined by "/". Find sees inactive objects too, and an empty path is this object.
    Handle<SceneObject> Find(std::string_view path);
    std::string Path() const;

    // The object at a path, or its component, which is added if it is not one of the template's widgets.
    // Throws std::runtime_error, naming this object and the path, when it is not there.
    template <class T = SceneObject>
    Handle<T> Get(std::string_view path = {});

    // Components. A new one wakes at once when the object is active.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args);
    template <class T>
    Handle<T> GetComponent() const;
    template <class T>
    Handle<T> GetOrAddComponent();
    template <class T>
    Handle<T> GetComponentInParent() const;
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;
    std::vector<Handle<Component>> Components() const;

    // Lays out rows, columns and grids now rather than before the next draw.
    void RebuildLayout() const;

    // Lifetime. Destroy takes effect at the end of the frame, after a delay in game time if one is given.
    void KeepAcrossScenes();
    void Destroy(float delay = 0);
    void DestroyImmediate();

    // For the canvas: gives an object made in code, and its descendants, something to draw with.
    void ShowWith(std::unique_ptr<Visual> blank);

private:
    friend class TemplateBuilder;
    friend class Component;
    friend class Scenes;
    friend Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent);

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    static SceneObject& CreateForItem(std::string name, SceneObject* parent, bool active);
    static std::vector<Handle<SceneObject>> HandlesOf(const Siblings& objects);
    Siblings& OwnSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    void JoinParentVisual();
    void RefreshActive();
    void RefreshActiveFlags();
    void Collect(std::vector<Handle<Component>>& found, bool includeInactive) const;
    Handle<SceneObject> CopyTree() const;
    void MarkDying();
    void ExpireTree();
    void DropVisuals();
    void RemoveNow(Component& component);

    void BeginComponent();
    void Install(std::unique_ptr<Component> component, Component& (*addAnother)(SceneObject&));
    [[noreturn]] void FailToGet(std::string_view path, const std::type_info& type) const;

    std::string _name;
    std::string _scene; // of a top-level object; empty when it outlives scenes
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _fromTemplate = false;
    bool _dying = false;
    SceneObject* _parent = nullptr;
    Siblings _children;
    std::vector<std::unique_ptr<Component>> _components;
    Blueprint _blueprint;
};

// Copies an object. A `Template` item or the root of a template is built afresh as the template declares it;
// an object made in code is copied with its children and gets new components of the same classes. Either way
// the copy's components bind to the copy's own children. A template that fails is logged and gives none.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent = {});

template <class T>
Handle<T> SceneObject::Get(std::string_view path) {
    if (const Handle<SceneObject> object = Find(path)) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else if (Handle<T> component = object->template GetComponent<T>()) {
            return component;
        } else if constexpr (std::is_default_constructible_v<T> && !requires { T::IsWidget; }) {
            return object->template AddComponent<T>();
        }
    }
    FailToGet(path, typeid(T));
}

template <class T, class... Args>
Handle<T> SceneObject::AddComponent(Args&&... args) {
    Component& (*addAnother)(SceneObject&) = nullptr;
    if constexpr (sizeof...(Args) == 0) {
        addAnother = [](SceneObject& other) -> Component& { return *other.GetOrAddComponent<T>(); };
    }
    BeginComponent();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Handle<T> handle(component.get());
    Install(std::move(component), addAnother);
    return handle;
}

template <class T>
Handle<T> SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return Handle<T>(match);
        }
    }
    return {};
}

template <class T>
Handle<T> SceneObject::GetOrAddComponent() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
}

template <class T>
Handle<T> SceneObject::GetComponentInParent() const {
    const Handle<T> own = GetComponent<T>();
    return own || !_parent ? own : _parent->GetComponentInParent<T>();
}

template <class T>
Handle<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    const auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? Handle<T>{} : all.front();
}

template <class T>
std::vector<Handle<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Handle<Component>> all;
    Collect(all, includeInactive);
    std::vector<Handle<T>> matches;
    for (const auto& component : all) {
        if (auto* match = dynamic_cast<T*>(component.Get())) {
            matches.emplace_back(match);
        }
    }
    return matches;
}

} // namespace Qingya
