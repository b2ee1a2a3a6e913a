/*
 * Stores shared instances by type and finds them again as raw pointers.
 */
#include "framework/architecture/IOCContainer.h"

namespace Qingya::Velk {

IOCContainer::~IOCContainer() {
    // A vector's own destructor leaves the order open, so popping makes newest-first certain.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

void IOCContainer::Store(std::type_index type, std::shared_ptr<void> instance) {
    _instances[type] = instance.get();
    _owned.push_back(std::move(instance));
}

void* IOCContainer::Find(std::type_index type) const {
    const auto entry = _instances.find(type);
    return entry == _instances.end() ? nullptr : entry->second;
}

} // namespace Qingya::Velk
