#pragma once

#include "platform/core/Application.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qingya {

enum class LoadSceneMode { Single, Additive };

// A scene on its way in. It is loaded one frame after it was asked for, and its objects exist once it has
// been activated.
class SceneLoad {
public:
    const std::string& Name() const { return _name; }
    bool IsDone() const { return _done; }
    float PercentComplete() const { return _done ? 1 : 0; }
    bool HasFailed() const { return _failed; }
    bool IsActivated() const { return _activated; }

    // Takes effect at the start of the next frame.
    void Activate() { _activationAllowed = true; }

private:
    friend class Scenes;

    std::string _name;
    LoadSceneMode _mode = LoadSceneMode::Single;
    bool _activationAllowed = false;
    bool _done = false;
    bool _failed = false;
    bool _activated = false;
};

// Owns every scene object and runs the components' hooks. Reach it with Global<Scenes>().
//
// A scene is a name and a function that creates its objects. A new top-level object belongs to the scene that
// was activated last, and goes with it unless it is kept across scenes.
class Scenes final : public Tracked {
public:
    Scenes();
    ~Scenes();

    // Loading and unloading. An unknown name is logged and fails.
    void Register(std::string name, Action<> build);
    bool Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadSceneMode mode, bool activateOnLoad = true);
    bool Unload(const std::string& name); // at the end of the frame
    bool IsLoaded(const std::string& name) const;
    std::string ActiveScene() const;
    CallbackList<const std::string&> OnSceneLoaded;

    // Searches see active objects only, parents before their children.
    std::vector<Handle<SceneObject>> Roots() const;
    Handle<SceneObject> FindObject(std::string_view name) const;

    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> all;
        for (const auto& root : _roots) {
            for (const auto& component : root->GetComponentsInChildren<T>()) {
                all.push_back(component);
            }
        }
        return all;
    }

    template <class T>
    Handle<T> FindFirst() const {
        const auto all = FindAll<T>();
        return all.empty() ? Handle<T>{} : all.front();
    }

private:
    friend class Component;
    friend class SceneObject;

    bool IsKnown(const std::string& name) const;
    void AdvanceLoads();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestruction();
    void Quit();

    std::map<std::string, Action<>> _builders;
    std::vector<std::string> _loaded;
    std::vector<std::shared_ptr<SceneLoad>> _loads;

    SceneObject::Siblings _roots;
    SceneObject* _receivingComponent = nullptr;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _updating;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;

    // What was destroyed stays in memory until the frame ends, because its own code may still be running.
    SceneObject::Siblings _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

} // namespace Qingya
