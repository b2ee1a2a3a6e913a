#pragma once

#include "framework/ui/UIView.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace Qingya::Velk {

// A screen class as a value.
struct UIViewClass {
    template <std::derived_from<UIView> T>
    static UIViewClass Of() {
        UIViewClass result{typeid(T), [] { return std::static_pointer_cast<UIView>(std::make_shared<T>()); }};
        if constexpr (requires { T::Info; }) {
            result.Info = T::Info;
        }
        return result;
    }

    std::type_index Type;
    std::shared_ptr<UIView> (*Create)();
    std::optional<UIViewInfoAttribute> Info;
};

// The screens that may be opened by name, which is how the rules reach one without including it.
// Reach it with Global<UIViewRegistry>().
class UIViewRegistry {
public:
    template <class... Views>
    void Register() {
        (_classes.insert_or_assign(std::string(Views::Info.Name), UIViewClass::Of<Views>()), ...);
    }

    const UIViewClass* Find(std::string_view name) const {
        const auto entry = _classes.find(name);
        return entry == _classes.end() ? nullptr : &entry->second;
    }

private:
    std::map<std::string, UIViewClass, std::less<>> _classes;
};

} // namespace Qingya::Velk
