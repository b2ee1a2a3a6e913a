#pragma once

#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Qingya::Velk {

class ISingleton {
public:
    virtual ~ISingleton() = default;

    // Runs once, right after the instance was made or found.
    virtual void OnSingletonInit() {}
};

// Where a scene singleton lives, if not on an object of its own name. The class declares
// `static constexpr SceneSingletonPathAttribute SingletonPath{"Managers/Audio"};`.
struct SceneSingletonPathAttribute {
    std::string_view PathInHierarchy;
};

// Makes the instances of every kind of singleton. A plain one keeps its constructor private and names
// this class its friend.
class SingletonCreator {
public:
    // In unit-test mode nothing is kept across scenes, and disposing destroys at once.
    static bool IsUnitTestMode();
    static void SetUnitTestMode(bool on);

    template <class T>
    static auto CreateSingleton() {
        if constexpr (std::is_base_of_v<Component, T>) {
            return CreateSceneSingleton<T>();
        } else {
            std::unique_ptr<T> instance = CreateNonPublicConstructorObject<T>();
            static_cast<ISingleton&>(*instance).OnSingletonInit();
            return instance;
        }
    }

    template <class T>
    static std::unique_ptr<T> CreateNonPublicConstructorObject() {
        if constexpr (std::is_default_constructible_v<T>) {
            throw std::logic_error(FullTypeName(typeid(T)) + "中不存在私有的无参构造函数");
        } else {
            return std::unique_ptr<T>(new T()); // make_unique cannot reach a private constructor.
        }
    }

    // Takes an active T from the loaded scenes, or builds one on a kept object.
    template <class T>
    static Handle<T> CreateSceneSingleton() {
        Handle<T> instance = Global<Scenes>().FindFirst<T>();
        if (!instance) {
            if constexpr (requires { T::SingletonPath; }) {
                instance = CreateComponentOnSceneObject<T>(T::SingletonPath.PathInHierarchy, true);
            } else {
                instance = CreateTopLevel(TypeName(typeid(T)), true)->template AddComponent<T>();
            }
        }
        static_cast<ISingleton&>(*instance).OnSingletonInit();
        return instance;
    }

    template <class T>
    static Handle<T> CreateComponentOnSceneObject(std::string_view path, bool keep) {
        const Handle<SceneObject> object = FindSceneObject(path, true, keep);
        return (object ? object : CreateTopLevel("Singleton of " + TypeName(typeid(T)), keep))
            ->template AddComponent<T>();
    }

    // The object at a path from the top of the scenes, built where it is missing if so asked.
    static Handle<SceneObject> FindSceneObject(std::string_view path, bool build, bool keep);

private:
    static Handle<SceneObject> CreateTopLevel(std::string name, bool keep);
};

} // namespace Qingya::Velk
