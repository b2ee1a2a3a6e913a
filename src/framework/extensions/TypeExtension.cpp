/*
 * Looks up registered classes and selects them by ancestry, following Base pointers between
 * registry entries. The pointers handed out survive later registrations, since appending to a
 * deque moves no element.
 */
#include "framework/extensions/TypeExtension.h"

#include <algorithm>

namespace Qingya::Velk {

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = std::ranges::find(_types, type, &TypeInfo::Type);
    return found == _types.end() ? nullptr : &*found;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    const auto found = std::ranges::find(_types, fullName, &TypeInfo::FullName);
    return found == _types.end() ? nullptr : &*found;
}

namespace TypeExtension {

bool IsSubclassOfGeneric(const TypeInfo& self, std::string_view generic) {
    // "Pool<int>" matches "Pool"; without a '<', substr gets npos and keeps the whole name.
    return self.FullName == generic || self.FullName.substr(0, self.FullName.find('<')) == generic ||
           (self.Base && IsSubclassOfGeneric(*self.Base, generic));
}

Types GetSubTypesInAssemblies(std::string_view self) {
    Types types;
    for (const TypeInfo& type : Global<TypeRegistry>().Types()) {
        // Starting from the base leaves out the named class itself.
        if (type.Base && IsSubclassOfGeneric(*type.Base, self)) {
            types.push_back(&type);
        }
    }
    return types;
}

Types GetAllChildClasses(std::string_view self, bool allowAbstract, bool ignoreObsolete) {
    Types types = GetSubTypesInAssemblies(self);
    std::erase_if(types, [&](const TypeInfo* type) {
        // GetAttribute also searches the bases, so classes derived from an internal one are
        // dropped too, and likewise for obsolete ones when asked.
        return GetAttribute<InternalAttribute>(*type) || (type->IsAbstract && !allowAbstract) ||
               (ignoreObsolete && GetAttribute<ObsoleteAttribute>(*type));
    });
    return types;
}

} // namespace TypeExtension
} // namespace Qingya::Velk
