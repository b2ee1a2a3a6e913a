/*
 * Keeps the tree of scene objects and carries each change through to visuals and components. Each
 * object is owned by its parent's list of children or, without a parent, by the list of roots in
 * Scenes; moving it means detaching it from one list and pushing it onto another. Activity is
 * worked out for a whole subtree first, and only then do component hooks run. Hooks may destroy or
 * move almost anything, so the code walks handles and checks them again after each call. Destroyed
 * objects and components are handed to Scenes instead of being deleted on the spot, since their
 * own methods may still be running.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/core/Task.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace Qingya {

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    Scenes& scenes = Global<Scenes>();
    SceneObject& object = *scenes._roots.emplace_back(std::make_unique<SceneObject>(Key{}, std::move(name)));
    object._scene = scenes.ActiveScene();
    // Without a parent this returns at once, and the object stays a root of the active scene.
    object.SetParent(parent);
    return &object;
}

SceneObject::SceneObject(Key, std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    DropVisual();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActive();
    }
}

Handle<SceneObject> SceneObject::Parent() const {
    return _parent;
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPosition) {
    if (parent.Get() == _parent || _dying) {
        return;
    }
    // The topmost object's scene counts for its whole tree. An object that leaves takes that scene
    // along, in case it becomes a root itself.
    const SceneObject* top = this;
    while (top->_parent) {
        top = top->_parent;
    }
    // Checked before anything is changed, so a refused move leaves the tree as it was.
    for (const SceneObject* above = parent.Get(); above; above = above->_parent) {
        if (above == this) {
            throw std::invalid_argument(fmt::format("\"{}\" cannot be put under itself.", Path()));
        }
    }
    const Vec2 position = keepWorldPosition ? WorldPosition() : Vec2{};

    _scene = top->_scene;
    // Detach finds the owning list through _parent, so it has to come before _parent is replaced.
    auto self = Detach();
    _parent = parent.Get();
    OwnSiblings().push_back(std::move(self));
    SetSpace(_parent);
    JoinParentVisual();
    if (keepWorldPosition) {
        SetWorldPosition(position);
    }
    RefreshActive();
}

Handle<SceneObject> SceneObject::Child(int index) const {
    // An index out of range throws, and so does a negative one, which the cast turns into a huge
    // number.
    return _children.at(static_cast<std::size_t>(index)).get();
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    return HandlesOf(_children);
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = OwnSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Siblings::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_dying) {
        return;
    }
    auto self = Detach();
    Siblings& siblings = OwnSiblings();
    // The object is already out of the list here. Moving A to 2 in A, B, C leaves B, C, so 2 is
    // the end and gives B, C, A; the null passed below means that nothing follows it.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    const auto next = siblings.insert(siblings.begin() + index, std::move(self)) + 1;
    if (GetVisual()) {
        GetVisual()->StackBefore(next == siblings.end() ? nullptr : (*next)->GetVisual());
    }
}

void SceneObject::SetAsLastSibling() {
    // One more than the highest place once this object is detached, which the clamp brings down to
    // the end.
    SetSiblingIndex(static_cast<int>(OwnSiblings().size()));
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            // Siblings may share a name: if the first "Panel" has no "Close" below it, the next
            // "Panel" is tried.
            if (const auto found = child->Find(rest)) {
                return found;
            }
        }
    }
    return {};
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

std::vector<Handle<Component>> SceneObject::Components() const {
    std::vector<Handle<Component>> handles;
    for (const auto& component : _components) {
        handles.emplace_back(component.get());
    }
    return handles;
}

void SceneObject::RebuildLayout() const {
    if (GetVisual()) {
        GetVisual()->SettleLayout();
    }
}

void SceneObject::KeepAcrossScenes() {
    // The ancestors are cleared as well, because the topmost object decides the scene of the tree.
    if (_parent) {
        _parent->KeepAcrossScenes();
    }
    _scene.clear();
}

void SceneObject::Destroy(float delay) {
    if (delay > 0) {
        // The timer belongs to this object, so it never fires if the object is destroyed sooner.
        After(*this, delay, [this] { Destroy(); });
    } else {
        Global<Scenes>()._doomedObjects.emplace_back(this);
    }
}

void SceneObject::DestroyImmediate() {
    if (_dying) {
        return;
    }
    // From here on nothing in the tree can be moved or destroyed a second time, yet handles to it
    // still work while the hooks run.
    MarkDying();
    for (const auto& component : GetComponentsInChildren<Component>(true)) {
        if (component) {
            component->Finish();
        }
    }
    // A hook may have destroyed an ancestor, and this object with it.
    if (Life().IsAlive()) {
        ExpireTree();
        DropVisuals();
        // Scenes takes ownership, which keeps this object in existence for the lines below and for
        // callers still inside it.
        Global<Scenes>()._deadObjects.push_back(Detach());
        _parent = nullptr;
        SetSpace(nullptr);
    }
}

void SceneObject::ShowWith(std::unique_ptr<Visual> blank) {
    AdoptBlank(std::move(blank));
    RefreshActiveFlags();
    // Each child without a visual gets one and comes back here for its own children, so the whole
    // subtree is drawn.
    for (const auto& child : _children) {
        child->JoinParentVisual();
    }
}

// The item already lies where the template put it, so nothing is reparented on screen.
SceneObject& SceneObject::CreateForItem(std::string name, SceneObject* parent, bool active) {
    auto owned = std::make_unique<SceneObject>(Key{}, std::move(name));
    SceneObject& object = *owned;
    object._parent = parent;
    object._scene = Global<Scenes>().ActiveScene();
    object._activeSelf = active;
    // Set directly, without RefreshActive: the new object has no components whose hooks would have
    // to run.
    object._activeInHierarchy = active && (!parent || parent->_activeInHierarchy);
    object._fromTemplate = true;
    object.SetSpace(parent);
    object.OwnSiblings().push_back(std::move(owned));
    return object;
}

std::vector<Handle<SceneObject>> SceneObject::HandlesOf(const Siblings& objects) {
    std::vector<Handle<SceneObject>> handles;
    for (const auto& object : objects) {
        handles.emplace_back(object.get());
    }
    return handles;
}

SceneObject::Siblings& SceneObject::OwnSiblings() const {
    return _parent ? _parent->_children : Global<Scenes>()._roots;
}

// The caller must store the result, or the object is deleted. _parent is left as it was, for the
// caller to replace.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = OwnSiblings().begin() + SiblingIndex();
    auto self = std::move(*place);
    OwnSiblings().erase(place);
    return self;
}

void SceneObject::JoinParentVisual() {
    Visual* above = _parent ? _parent->GetVisual() : nullptr;
    if (GetVisual()) {
        GetVisual()->SetParent(above);
        Reapply();
    } else if (above) {
        ShowWith(above->MakeChild(*this));
    }
}

void SceneObject::RefreshActive() {
    const bool wasActive = _activeInHierarchy;
    // Flags are settled for the whole subtree before the first hook, so no hook sees it half
    // changed.
    RefreshActiveFlags();
    if (wasActive == _activeInHierarchy) {
        return;
    }
    // Inactive objects are included, since those that have just become inactive still need
    // OnDisable.
    for (const auto& component : GetComponentsInChildren<Component>(true)) {
        if (component) {
            component->CatchUp();
        }
    }
}

void SceneObject::RefreshActiveFlags() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (GetVisual()) {
        // A drawn parent hides its children by itself, and they keep their places in its layout meanwhile.
        GetVisual()->SetActive(_parent && _parent->GetVisual() ? _activeSelf : active);
    }
    // Where the flag stays the same, nothing below can change either, and the walk stops.
    if (std::exchange(_activeInHierarchy, active) != active) {
        for (const auto& child : _children) {
            child->RefreshActiveFlags();
        }
    }
}

void SceneObject::Collect(std::vector<Handle<Component>>& found, bool includeInactive) const {
    // Looks at each object's own flag from the starting object down; an inactive ancestor above it
    // does not matter.
    if (!includeInactive && !_activeSelf) {
        return;
    }
    for (const auto& component : _components) {
        found.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        child->Collect(found, includeInactive);
    }
}

// The copy is inactive, so that nothing in it wakes before it is whole.
Handle<SceneObject> SceneObject::CopyTree() const {
    const auto copy = Create(_name);
    copy->SetActive(false);
    copy->_layer = _layer;
    copy->CopyPlacement(*this);
    // Children come before components, because a component binds to them while it is being
    // constructed.
    for (const auto& child : _children) {
        if (child->_blueprint) {
            child->_blueprint(copy);
        } else {
            const auto childCopy = child->CopyTree();
            childCopy->SetParent(copy);
            // May be true already: the copy above it is inactive, so nothing wakes yet.
            childCopy->SetActive(child->_activeSelf);
        }
    }
    for (const auto& component : _components) {
        if (component->_addAnother) {
            Component& twin = component->_addAnother(*copy);
            twin.SetEnabled(component->_enabled);
            twin.CopyFrom(*component);
        }
    }
    return copy;
}

void SceneObject::MarkDying() {
    _dying = true;
    for (const auto& child : _children) {
        child->MarkDying();
    }
}

void SceneObject::ExpireTree() {
    Expire();
    // Set again for children that a hook added after MarkDying had passed.
    _dying = true;
    for (const auto& component : _components) {
        component->Expire();
    }
    for (const auto& child : _children) {
        child->ExpireTree();
    }
}

// From the top down: an item that went before its parent would upset the bindings around it.
void SceneObject::DropVisuals() {
    DropVisual();
    for (const auto& child : _children) {
        child->DropVisuals();
    }
}

void SceneObject::RemoveNow(Component& component) {
    // The hooks run while the component is still alive and in the list. Its place is looked up
    // only afterwards, as they may have changed the list.
    component.Finish();
    if (!component.Life().IsAlive()) {
        return; // Its hook destroyed the whole object.
    }
    component.Expire();
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    Global<Scenes>()._deadComponents.push_back(std::move(*place));
    _components.erase(place);
}

void SceneObject::BeginComponent() {
    // Has to come right before the construction, whose base constructor takes this pointer and
    // clears it.
    Global<Scenes>()._receivingComponent = this;
}

void SceneObject::Install(std::unique_ptr<Component> component, Component& (*addAnother)(SceneObject&)) {
    Component& installed = *_components.emplace_back(std::move(component));
    installed._addAnother = addAnother;
    // CatchUp does nothing without this flag. With it, Awake and OnEnable may run before Install
    // returns.
    installed._installed = true;
    installed.CatchUp();
}

void SceneObject::FailToGet(std::string_view path, const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {} at \"{}\".", Path(), TypeName(type), path));
}

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent) {
    // An object with a blueprint is built afresh from it; one made in code is copied piece by
    // piece.
    if (original->_blueprint) {
        return SceneObject::Blueprint(original->_blueprint)(parent);
    }
    if (original->_fromTemplate) {
        Log::Error("\"{}\" cannot be copied: declare it inside a Template item.", original->Path());
        return {};
    }
    const auto copy = original->CopyTree();
    copy->SetParent(parent);
    // Comes last, so that Awake finds the copy complete and under its parent.
    copy->SetActive(original->ActiveSelf());
    return copy;
}

} // namespace Qingya
