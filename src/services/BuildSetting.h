#pragma once

#include "platform/assets/Settings.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"

namespace Qingya::Services {

// The base of a record that is read once from content/settings/<its own name>.json.
template <class T>
struct BuildSetting {
    static T& Instance() { return Global<Loaded>().Value; }

    // False when the file was missing or malformed, and Instance holds the defaults.
    static bool IsRead() { return Global<Loaded>().Read; }

private:
    struct Loaded {
        Loaded() {
            if (auto read = LoadSettings<T>(TypeName(typeid(T)))) {
                Value = std::move(*read);
                Read = true;
            }
        }
        T Value{};
        bool Read = false;
    };
};

} // namespace Qingya::Services
