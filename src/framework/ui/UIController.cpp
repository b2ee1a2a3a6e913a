/*
 * Gets or adds the screen's canvas and reads its currencies from a comma-separated setting,
 * skipping names that do not parse as a CurrencyType.
 */
#include "framework/ui/UIController.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Strings.h"

namespace Qingya::Velk {

UIController::UIController() : canvas(Object().GetOrAddComponent<Canvas>()) {
    for (const std::string& name : Split(Setting("currencyTypes", ""), ",")) {
        if (const auto type = ParseEnum<CurrencyType>(Trim(name))) {
            currencyTypes.push_back(*type);
        }
    }
}

} // namespace Qingya::Velk
