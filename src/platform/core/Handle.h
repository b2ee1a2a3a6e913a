#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Qingya {

// Tells whether the object it was taken from still lives. A default one never did.
class LifeToken {
public:
    LifeToken() = default;
    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Tracked;
    std::shared_ptr<bool> _alive;
};

// The base of everything that handles, tasks and timers may outlive.
class Tracked {
public:
    Tracked() { _token._alive = std::make_shared<bool>(true); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { Expire(); }

    const LifeToken& Life() const { return _token; }

protected:
    // Ends the object's life, for its observers, ahead of its destructor.
    void Expire() { *_token._alive = false; }

private:
    LifeToken _token;
};

// A weak reference to a Tracked object: it tests false once the object is gone, and following it
// then throws instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->Life() : LifeToken{}) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(static_cast<T*>(other.Get())) {}

    // Null once the object is gone.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const {
        if (!_life.IsAlive()) {
            throw std::logic_error("A handle to a missing or destroyed object was followed.");
        }
        return _object;
    }
    T& operator*() const { return *operator->(); }

    // Handles to destroyed objects all equal the empty one.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    LifeToken _life;
};

} // namespace Qingya
