#pragma once

#include "platform/core/Application.h"
#include "platform/core/Strings.h"

#include <any>
#include <deque>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Qingya::Velk {

// Attributes with a meaning to the operations below.
struct ObsoleteAttribute {};
struct InternalAttribute {};

// What is known of a class at run time.
struct TypeInfo {
    std::type_index Type;
    std::string FullName;
    const TypeInfo* Base = nullptr;
    bool IsAbstract = false;
    std::vector<std::any> Attributes;
};

// The language cannot list a program's classes, so those that want to be found register here, bases
// first. Reach it with Global<TypeRegistry>().
class TypeRegistry {
public:
    template <class T, class Base = void, class... Attributes>
    const TypeInfo& Register(Attributes... attributes) {
        static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>);
        return _types.emplace_back(TypeInfo{typeid(T),
                                            FullTypeName(typeid(T)),
                                            Find(typeid(Base)),
                                            std::is_abstract_v<T>,
                                            {std::any(attributes)...}});
    }

    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Find(std::string_view fullName) const;
    const std::deque<TypeInfo>& Types() const { return _types; }

private:
    std::deque<TypeInfo> _types;
};

namespace TypeExtension {

using Types = std::vector<const TypeInfo*>;

// Of a class or its bases, or of an object's class; null when there is none.
template <class T>
const T* GetAttribute(const TypeInfo& self) {
    for (const std::any& attribute : self.Attributes) {
        if (const T* match = std::any_cast<T>(&attribute)) {
            return match;
        }
    }
    return self.Base ? GetAttribute<T>(*self.Base) : nullptr;
}

template <class T>
const T* GetAttribute(const auto& object) {
    const TypeInfo* type = Global<TypeRegistry>().Find(typeid(object));
    return type ? GetAttribute<T>(*type) : nullptr;
}

// Whether the class or a base has that full name, or is made from the class template of that name.
bool IsSubclassOfGeneric(const TypeInfo& self, std::string_view generic);

// The classes derived, directly or not, from the one of that name.
Types GetSubTypesInAssemblies(std::string_view self);
Types GetAllChildClasses(std::string_view self, bool allowAbstract, bool ignoreObsolete); // no internal ones

template <class T>
Types GetSubTypesWithClassAttributeInAssemblies(std::string_view self) {
    Types types = GetSubTypesInAssemblies(self);
    std::erase_if(types, [](const TypeInfo* type) { return !GetAttribute<T>(*type); });
    return types;
}

} // namespace TypeExtension
} // namespace Qingya::Velk
