/*
 * Stores at most one handler list per C++ type, keyed by std::type_index, and returns it as its
 * base class, which the header's templates cast back to the type they asked for.
 */
#include "framework/event/TypeEventSystem.h"

#include "platform/core/Application.h"

#include <stdexcept>

namespace Qingya::Velk {

EventContainer& EventContainer::Global() {
    return Qingya::Global<EventContainer>();
}

IEasyEvent& EventContainer::Add(std::type_index type, std::unique_ptr<IEasyEvent> event) {
    // When the type is already present, its list and handlers stay untouched.
    const auto [entry, added] = _typeEvents.try_emplace(type, std::move(event));
    if (!added) {
        throw std::logic_error("This event has already been added.");
    }
    return *entry->second;
}

IEasyEvent* EventContainer::Find(std::type_index type) const {
    const auto entry = _typeEvents.find(type);
    return entry == _typeEvents.end() ? nullptr : entry->second.get();
}

TypeEventSystem& TypeEventSystem::Global() {
    return Qingya::Global<TypeEventSystem>();
}

} // namespace Qingya::Velk
