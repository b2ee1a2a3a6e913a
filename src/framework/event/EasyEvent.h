#pragma once

#include "framework/event/Unregister.h"
#include "platform/core/Delegate.h"
#include "platform/core/Handle.h"

#include <memory>

namespace Qingya::Velk {

class IEasyEvent : public Tracked {
public:
    virtual ~IEasyEvent() = default;

    // Null when this is another kind of list.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
};

// A list of handlers, called in the order of their registration. A trigger walks the list as it was
// when the trigger began, and a handler's exception ends it and reaches the caller.
template <class... Args>
class EasyEvent final : public IEasyEvent {
public:
    using Handler = Action<const Args&...>;

    UnregisterPtr Register(Handler handler) {
        _onTrigger.Add(handler);
        return std::make_shared<CustomUnregister>([self = Handle(this), handler] {
            if (self) {
                self->Unregister(handler);
            }
        });
    }

    // Removes the most recent registration of an equal handler.
    void Unregister(const Handler& handler) { _onTrigger.Remove(handler); }

    void Trigger(const Args&... args) const { _onTrigger(args...); }

private:
    CallbackList<const Args&...> _onTrigger;
};

} // namespace Qingya::Velk
