#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

// Operations on the hierarchy of scene objects.
namespace Qingya::Velk::TransformExtension {

using Objects = std::vector<Handle<SceneObject>>;
using Filter = Delegate<bool(const Handle<SceneObject>&)>;

// No offset, no rotation, scale one; under a new parent and with a new active state if so asked.
void ResetTRS(const Handle<SceneObject>& self);
void ResetTRS(const Handle<SceneObject>& self, const Handle<SceneObject>& parent,
              std::optional<bool> active = {});

// Direct children. They are destroyed at the end of the frame.
Handle<SceneObject> AddChild(const Handle<SceneObject>& self, std::string name);
Handle<SceneObject> AddChild(const Handle<SceneObject>& self, const Handle<SceneObject>& original,
                             std::string name);
void ActiveChilds(const Handle<SceneObject>& self, bool isActive);
void DestroyAllChildren(const Handle<SceneObject>& self);
Objects GetChildrenExcept(const Handle<SceneObject>& self, const Filter& except);
inline Objects GetChildren(const Handle<SceneObject>& self) {
    return self->Children();
}

// The children, then each one's descendants. One that is left out takes its subtree with it.
Objects GetDescendantsExcept(const Handle<SceneObject>& self, const Filter& except);
inline Objects GetDescendants(const Handle<SceneObject>& self) {
    return GetDescendantsExcept(self, {});
}
void GetDescendantsAndRelativePaths(const Handle<SceneObject>& self,
                                    OrderedMap<Handle<SceneObject>, std::string>& map);

// Ancestry, in which an object counts as its own ancestor. IsAncestorOf throws for a missing object.
bool IsAncestorOf(const Handle<SceneObject>& self, const Handle<SceneObject>& other);
int GetNumberOfAncestors(const Handle<SceneObject>& self);
inline std::string WholePath(const Handle<SceneObject>& self) {
    return self->Path();
}

template <class T>
std::vector<Handle<T>> GetComponentsInDirectChildren(const Handle<SceneObject>& self) {
    std::vector<Handle<T>> components;
    for (const auto& child : self->Children()) {
        if (const Handle<T> component = child->GetComponent<T>()) {
            components.push_back(component);
        }
    }
    return components;
}

// Without a path, from the first direct child that has one.
template <class T>
Handle<T> GetComponentAtPath(const Handle<SceneObject>& self, std::string_view path = {}) {
    if (path.empty()) {
        const auto components = GetComponentsInDirectChildren<T>(self);
        return components.empty() ? Handle<T>() : components.front();
    }
    const Handle<SceneObject> object = self->Find(path);
    return object ? object->GetComponent<T>() : Handle<T>();
}

} // namespace Qingya::Velk::TransformExtension
