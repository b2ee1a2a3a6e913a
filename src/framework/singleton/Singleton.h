#pragma once

#include "framework/singleton/SingletonCreator.h"

#include <memory>
#include <mutex>

namespace Qingya::Velk {

// The one plain T of the Application, made on first use, for a class that cannot derive from Singleton.
template <class T>
class SingletonProperty {
public:
    static T& Instance() {
        const std::lock_guard lock(_lock);
        std::unique_ptr<T>& instance = Global<Slot>().Instance;
        if (!instance) {
            instance = SingletonCreator::CreateSingleton<T>();
        }
        return *instance;
    }

    // Destroys the instance; the next use makes another.
    static void Dispose() { Global<Slot>().Instance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> Instance;
    };

    static inline std::recursive_mutex _lock;
};

// The base of a class that has one instance in the Application, made on first use.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() { return SingletonProperty<T>::Instance(); }
    virtual void Dispose() { SingletonProperty<T>::Dispose(); }
};

} // namespace Qingya::Velk
