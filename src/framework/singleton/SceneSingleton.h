#pragma once

#include "framework/singleton/SingletonCreator.h"

// Single instances that are components of a scene object. They differ in what becomes of a second one.

namespace Qingya::Velk {

template <class T>
struct SceneSingletonSlot {
    static Handle<T>& Get() { return Global<SceneSingletonSlot>().Instance; }
    Handle<T> Instance;
};

// For a component that cannot derive from SceneSingleton.
template <class T>
class SceneSingletonProperty {
public:
    static T* Instance() {
        Handle<T>& instance = SceneSingletonSlot<T>::Get();
        if (!instance) {
            instance = SingletonCreator::CreateSceneSingleton<T>();
        }
        return instance.Get();
    }

    static void Dispose() {
        if (const Handle<T> instance = std::exchange(SceneSingletonSlot<T>::Get(), {})) {
            SingletonCreator::IsUnitTestMode() ? instance->Object().DestroyImmediate()
                                               : instance->Object().Destroy();
        }
    }
};

// The base of the framework's managers. The first one found or made stays the instance.
template <class T>
class SceneSingleton : public Component, public ISingleton {
public:
    // Null only once the application is quitting, when no new instance is made.
    static T* Instance() {
        return IsApplicationQuit() ? SceneSingletonSlot<T>::Get().Get()
                                   : SceneSingletonProperty<T>::Instance();
    }
    static bool IsApplicationQuit() { return App().IsQuitting(); }

    virtual void Dispose() {
        if (!SingletonCreator::IsUnitTestMode()) {
            Object().Destroy();
            return;
        }
        Handle<SceneObject> top = &Object();
        while (top->Parent()) {
            top = top->Parent();
        }
        top->DestroyImmediate();
    }

protected:
    void OnApplicationQuit() override {
        if (const Handle<T> instance = std::exchange(SceneSingletonSlot<T>::Get(), {})) {
            instance->Object().Destroy();
        }
    }
    void OnDestroy() override { SceneSingletonSlot<T>::Get() = {}; }
};

// What the two self-registering kinds share: whichever T wakes decides for itself whether it stays.
template <class T>
class SelfRegisteringSingleton : public Component {
public:
    static T* Instance() {
        Handle<T>& instance = SceneSingletonSlot<T>::Get();
        if (!instance) {
            instance = Global<Scenes>().FindFirst<T>();
        }
        if (!instance) {
            instance = SceneObject::Create()->AddComponent<T>();
        }
        return instance.Get();
    }
};

// A second one destroys itself.
template <class T>
class PersistentSceneSingleton : public SelfRegisteringSingleton<T> {
public:
    bool isEnabled = false;

protected:
    void Awake() override {
        Handle<T>& instance = SceneSingletonSlot<T>::Get();
        if (!instance) {
            instance = static_cast<T*>(this);
            this->Object().KeepAcrossScenes();
            isEnabled = true;
        } else if (instance.Get() != this) {
            this->Object().Destroy();
        }
    }
};

// A newer one destroys the older.
template <class T>
class ReplaceableSceneSingleton : public SelfRegisteringSingleton<T> {
public:
    float InitializationTime() const { return _initializationTime; }

protected:
    void Awake() override {
        _initializationTime = static_cast<float>(App().Time().Now);
        this->Object().KeepAcrossScenes();
        for (const Handle<T>& other : Global<Scenes>().FindAll<T>()) {
            if (other->InitializationTime() < _initializationTime) {
                other->Object().Destroy();
            }
        }
        if (Handle<T>& instance = SceneSingletonSlot<T>::Get(); !instance) {
            instance = static_cast<T*>(this);
        }
    }

private:
    float _initializationTime = 0;
};

} // namespace Qingya::Velk
