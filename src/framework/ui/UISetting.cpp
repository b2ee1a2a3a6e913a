/*
 * Loads the settings asset into one shared instance, falling back to the defaults when nothing is
 * loaded.
 */
#include "framework/ui/UISetting.h"

#include "platform/assets/Settings.h"
#include "platform/core/Application.h"

namespace Qingya::Velk {

const UISetting& UISetting::Instance() {
    struct Loaded {
        UISetting Value = LoadSettings<UISetting>("UISetting").value_or(UISetting{});
    };
    return Global<Loaded>().Value;
}

} // namespace Qingya::Velk
