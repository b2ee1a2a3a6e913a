/*
 * Edits and walks the tree of scene objects. Downward walks recurse over filtered child lists,
 * upward ones follow Parent() until it is empty, and the path map is filled from the downward
 * walk.
 */
#include "framework/extensions/TransformExtension.h"

#include <stdexcept>

namespace Qingya::Velk::TransformExtension {

void ResetTRS(const Handle<SceneObject>& self) {
    self->SetLocalPosition({});
    self->SetRotation(0);
    self->SetFlip(0);
    self->SetScale(1);
}

void ResetTRS(const Handle<SceneObject>& self, const Handle<SceneObject>& parent,
              std::optional<bool> active) {
    // Reparenting comes first, so the reset decides the final local values under the new parent.
    // Without a value for active, the state stays as it is.
    self->SetParent(parent);
    ResetTRS(self);
    if (active) {
        self->SetActive(*active);
    }
}

Handle<SceneObject> AddChild(const Handle<SceneObject>& self, std::string name) {
    return SceneObject::Create(std::move(name), self);
}

Handle<SceneObject> AddChild(const Handle<SceneObject>& self, const Handle<SceneObject>& original,
                             std::string name) {
    Handle<SceneObject> copy = Instantiate(original, self);
    copy->SetName(std::move(name));
    return copy;
}

void ActiveChilds(const Handle<SceneObject>& self, bool isActive) {
    // A missing object is treated as having no children.
    for (const auto& child : self ? self->Children() : Objects()) {
        child->SetActive(isActive);
    }
}

void DestroyAllChildren(const Handle<SceneObject>& self) {
    for (const auto& child : self->Children()) {
        child->Destroy();
    }
}

Objects GetChildrenExcept(const Handle<SceneObject>& self, const Filter& except) {
    // Filters a copy of the list, so the scene is untouched. GetDescendants passes an empty filter
    // and relies on it excluding nothing.
    Objects children = self->Children();
    std::erase_if(children, except);
    return children;
}

Objects GetDescendantsExcept(const Handle<SceneObject>& self, const Filter& except) {
    const Objects children = GetChildrenExcept(self, except);
    // A separate list, because inserting into the vector being iterated would invalidate the loop.
    Objects descendants = children;
    for (const auto& child : children) {
        const Objects below = GetDescendantsExcept(child, except);
        descendants.insert(descendants.end(), below.begin(), below.end());
    }
    return descendants;
}

void GetDescendantsAndRelativePaths(const Handle<SceneObject>& self,
                                    OrderedMap<Handle<SceneObject>, std::string>& map) {
    const std::size_t ownPathLength = self->Path().size();
    for (const auto& descendant : GetDescendants(self)) {
        // Relies on a descendant's path beginning with this object's path.
        map.Set(descendant, descendant->Path().substr(ownPathLength));
    }
}

bool IsAncestorOf(const Handle<SceneObject>& self, const Handle<SceneObject>& other) {
    if (!self || !other) {
        throw std::invalid_argument(self ? "other" : "self");
    }
    // The parent is tested before recursing, since a missing one would throw at the root instead
    // of ending the search with false.
    return self == other || (other->Parent() && IsAncestorOf(self, other->Parent()));
}

// The object itself is counted: a root gives 1, its child 2, a missing object 0.
int GetNumberOfAncestors(const Handle<SceneObject>& self) {
    return self ? 1 + GetNumberOfAncestors(self->Parent()) : 0;
}

} // namespace Qingya::Velk::TransformExtension
