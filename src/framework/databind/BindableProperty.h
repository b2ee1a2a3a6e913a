#pragma once

#include "framework/event/EasyEvent.h"

#include <fmt/format.h>

#include <string>

namespace Qingya::Velk {

template <class T>
class IReadonlyBindableProperty {
public:
    using Handler = Action<const T&>;

    virtual ~IReadonlyBindableProperty() = default;
    virtual T Value() const = 0;

    // The first calls the handler at once with the current value.
    virtual UnregisterPtr RegisterWithInitValue(Handler action) = 0;
    virtual UnregisterPtr Register(Handler onValueChanged) = 0;
    virtual void Unregister(const Handler& onValueChanged) = 0;
};

template <class T>
class IBindableProperty : public IReadonlyBindableProperty<T> {
public:
    virtual void Set(T newValue) = 0;
    virtual void SetValueWithoutEvent(T newValue) = 0;
};

// A value that tells its handlers whenever it is set to something different.
template <class T>
class BindableProperty : public IBindableProperty<T> {
public:
    using Handler = Action<const T&>;

    explicit BindableProperty(T defaultValue = {}) : _value(std::move(defaultValue)) {}

    T Value() const final { return GetValue(); }
    operator T() const { return Value(); }
    std::string ToString() const { return fmt::to_string(Value()); }

    void Set(T newValue) final {
        if (newValue != _value) {
            SetValue(newValue);
            _onValueChanged.Trigger(newValue);
        }
    }
    void SetValueWithoutEvent(T newValue) final { _value = std::move(newValue); }

    UnregisterPtr RegisterWithInitValue(Handler action) final {
        action(Value());
        return Register(std::move(action));
    }
    UnregisterPtr Register(Handler onValueChanged) final {
        return _onValueChanged.Register(std::move(onValueChanged));
    }
    void Unregister(const Handler& onValueChanged) final { _onValueChanged.Unregister(onValueChanged); }

protected:
    // For a subclass that keeps the value elsewhere too.
    virtual void SetValue(const T& newValue) { _value = newValue; }
    virtual T GetValue() const { return _value; }

private:
    T _value;
    EasyEvent<T> _onValueChanged;
};

} // namespace Qingya::Velk
