/*
 * Keeps handler lists under integer or text keys and calls a key's list synchronously on a send.
 * The integer bus passes its arguments as a vector of std::any, while the text bus stores lists of
 * differing payload types behind one base class and recovers the type by a cast on each lookup.
 * Sending to a key without a list does nothing and creates no list.
 */
#pragma once

#include "framework/event/EasyEvent.h"
#include "platform/core/Application.h"

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Qingya::Velk {

// A bus keyed by the number of an enumeration value. Handlers get the number and the arguments.
class EnumEventSystem {
public:
    using Arguments = std::vector<std::any>;
    using Handlers = EasyEvent<int, Arguments>;

    static EnumEventSystem& Global() { return Qingya::Global<EnumEventSystem>(); }

    template <class Key>
    UnregisterPtr Register(Key key, Handlers::Handler handler) {
        // Only the number is kept, so value 2 of one enumeration and value 2 of another share a
        // list.
        return _eventContainer[static_cast<int>(key)].Register(std::move(handler));
    }

    template <class Key>
    void Unregister(Key key, const Handlers::Handler& handler) {
        if (const auto entry = _eventContainer.find(static_cast<int>(key)); entry != _eventContainer.end()) {
            entry->second.Unregister(handler);
        }
    }
    template <class Key>
    void Unregister(Key key) {
        // Drops the key's whole list. Tokens from earlier registrations check their handle to the
        // list before they use it.
        _eventContainer.erase(static_cast<int>(key));
    }
    void UnregisterAll() { _eventContainer.clear(); }

    template <class Key, class... Args>
    void Send(Key key, const Args&... args) const {
        if (const auto entry = _eventContainer.find(static_cast<int>(key)); entry != _eventContainer.end()) {
            // Each argument is copied into a std::any, so a handler has to cast to the exact type:
            // a sent int is not readable as a float.
            entry->second.Trigger(static_cast<int>(key), Arguments{args...});
        }
    }

private:
    std::map<int, Handlers> _eventContainer;
};

// A bus keyed by text. A key's first registration fixes its payload: one value, or none.
class StringEventSystem {
public:
    static StringEventSystem& Global() { return Qingya::Global<StringEventSystem>(); }

    // Throws when the key carries another payload.
    template <class... Payload>
    UnregisterPtr Register(const std::string& key, typename EasyEvent<Payload...>::Handler handler) {
        // An existing list stays in place whatever its payload. If the key began with int and
        // float is asked for now, the lookup below gives null and the call throws.
        _eventContainer.try_emplace(key, std::make_unique<EasyEvent<Payload...>>());
        auto* handlers = Find<Payload...>(key);
        if (!handlers) {
            throw std::logic_error("The event '" + key + "' carries another payload.");
        }
        return handlers->Register(std::move(handler));
    }

    template <class... Payload>
    void Unregister(const std::string& key, const typename EasyEvent<Payload...>::Handler& handler) {
        if (auto* handlers = Find<Payload...>(key)) {
            handlers->Unregister(handler);
        }
    }

    // The payload types are deduced from the arguments and must match the registration exactly:
    // sending an int to a key registered for float calls nobody.
    template <class... Payload>
    void Send(const std::string& key, const Payload&... data) const {
        if (const auto* handlers = Find<Payload...>(key)) {
            handlers->Trigger(data...);
        }
    }

private:
    // Null means either an unknown key or a list with another payload.
    template <class... Payload>
    EasyEvent<Payload...>* Find(const std::string& key) const {
        const auto entry = _eventContainer.find(key);
        return entry == _eventContainer.end() ? nullptr : entry->second->As<EasyEvent<Payload...>>();
    }

    std::map<std::string, std::unique_ptr<IEasyEvent>> _eventContainer;
};

} // namespace Qingya::Velk
