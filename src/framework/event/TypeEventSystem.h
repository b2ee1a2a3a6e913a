#pragma once

#include "framework/event/EasyEvent.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Qingya::Velk {

// One handler list of each type.
class EventContainer {
public:
    static EventContainer& Global();
    template <class T>
    static void Register() {
        Global().AddEvent<T>();
    }
    template <class T>
    static T* Get() {
        return Global().GetEvent<T>();
    }

    // Throws when there is a T already.
    template <class T>
    T& AddEvent() {
        return static_cast<T&>(Add(typeid(T), std::make_unique<T>()));
    }
    template <class T>
    T* GetEvent() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    T& GetOrAddEvent() {
        T* existing = GetEvent<T>();
        return existing ? *existing : AddEvent<T>();
    }

private:
    IEasyEvent& Add(std::type_index type, std::unique_ptr<IEasyEvent> event);
    IEasyEvent* Find(std::type_index type) const;

    std::unordered_map<std::type_index, std::unique_ptr<IEasyEvent>> _typeEvents;
};

// A synchronous bus: a send returns once every handler of exactly that event type has run.
class TypeEventSystem {
public:
    // The bus for news that does not belong to an architecture.
    static TypeEventSystem& Global();

    template <class T>
    UnregisterPtr Register(Action<const T&> handler) {
        return _eventContainer.GetOrAddEvent<EasyEvent<T>>().Register(std::move(handler));
    }

    template <class T>
    void Unregister(const Action<const T&>& handler) {
        if (auto* handlers = _eventContainer.GetEvent<EasyEvent<T>>()) {
            handlers->Unregister(handler);
        }
    }

    template <class T>
    void Send(const T& event) const {
        if (const auto* handlers = _eventContainer.GetEvent<EasyEvent<T>>()) {
            handlers->Trigger(event);
        }
    }

    // Makes the event only if its type was ever registered here.
    template <class T>
    void Send() const {
        if (const auto* handlers = _eventContainer.GetEvent<EasyEvent<T>>()) {
            handlers->Trigger(T{});
        }
    }

private:
    EventContainer _eventContainer;
};

// An object that is itself the handler of one event type on the global bus.
template <class T>
class ITypeEvent {
public:
    virtual ~ITypeEvent() = default;
    virtual void Action(const T& event) = 0;

    UnregisterPtr RegisterEvent() {
        return TypeEventSystem::Global().Register<T>({this, &ITypeEvent::Action});
    }
    void UnregisterEvent() { TypeEventSystem::Global().Unregister<T>({this, &ITypeEvent::Action}); }
};

} // namespace Qingya::Velk
