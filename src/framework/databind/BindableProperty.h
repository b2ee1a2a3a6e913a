#pragma once

#include "framework/event/EasyEvent.h"

#include <fmt/format.h>

#include <string>

namespace Qingya::Velk {

template <class T>
class IReadonlyBindableProperty : public Tracked {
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
    using IReadonlyBindableProperty<T>::Value;
    virtual void Value(T newValue) = 0;
    virtual void SetValueWithoutEvent(T newValue) = 0;
};

// Takes one handler off one property. It does nothing more once it has, or once the property is gone.
template <class T>
class BindablePropertyUnregister final : public IUnregister {
public:
    using Handler = typename IReadonlyBindableProperty<T>::Handler;

    BindablePropertyUnregister(IReadonlyBindableProperty<T>& property, Handler onValueChanged)
        : BindableProperty(&property), OnValueChanged(std::move(onValueChanged)) {}

    void Unregister() override {
        if (BindableProperty) {
            BindableProperty->Unregister(OnValueChanged);
        }
        BindableProperty = nullptr;
        OnValueChanged = nullptr;
    }

    Handle<IReadonlyBindableProperty<T>> BindableProperty;
    Handler OnValueChanged;
};

// A value that tells its handlers whenever it is set to something different.
template <class T>
class BindableProperty : public IBindableProperty<T> {
public:
    using Handler = Action<const T&>;

    explicit BindableProperty(T defaultValue = {}) : _value(std::move(defaultValue)) {}

    T Value() const final { return GetValue(); }
    void Value(T newValue) final {
        if (newValue != _value) {
            SetValue(newValue);
            _onValueChanged.Trigger(newValue);
        }
    }
    operator T() const { return Value(); }
    std::string ToString() const { return fmt::to_string(Value()); }

    void SetValueWithoutEvent(T newValue) final { _value = std::move(newValue); }

    UnregisterPtr RegisterWithInitValue(Handler action) final {
        action(Value());
        return Register(std::move(action));
    }
    UnregisterPtr Register(Handler onValueChanged) final {
        _onValueChanged.Register(onValueChanged);
        return std::make_shared<BindablePropertyUnregister<T>>(*this, std::move(onValueChanged));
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
