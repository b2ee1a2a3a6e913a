#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Qingya::Velk {

// Objects by the type they were registered under. It keeps each alive, replaced or not, until it goes
// itself, and then lets go of the newest first.
class IOCContainer {
public:
    IOCContainer() = default;
    IOCContainer(const IOCContainer&) = delete;
    IOCContainer& operator=(const IOCContainer&) = delete;
    ~IOCContainer();

    template <class T>
    void Register(std::shared_ptr<T> instance) {
        Store(typeid(T), std::move(instance));
    }

    // Null when nothing is registered under exactly T.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    void Store(std::type_index type, std::shared_ptr<void> instance);
    void* Find(std::type_index type) const;

    std::unordered_map<std::type_index, void*> _instances;
    std::vector<std::shared_ptr<void>> _owned;
};

} // namespace Qingya::Velk
