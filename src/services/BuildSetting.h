#pragma once

#include "platform/assets/Settings.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"

namespace Qingya::Services {

// The base of a record that is read once from content/settings/<its own name>.json.
template <class T>
struct BuildSetting {
    static T& Instance() { return Global<Loaded>().Value; }

private:
    struct Loaded {
        T Value = LoadSettings<T>(TypeName(typeid(T))).value_or(T{});
    };
};

} // namespace Qingya::Services
