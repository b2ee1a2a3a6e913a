/*
 * Holds the adjustable values of the UI: reference screen, template names and mask tint.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Record.h"

#include <string>

namespace Qingya::Velk {

// The settings asset "UISetting". Without the asset these defaults hold.
struct UISetting {
    static const UISetting& Instance();

    Vec2 referenceResolution{1080, 2160};
    float referencePixelsPerUnit = 100;
    // Half the reference height in units: 2160 / 100 / 2 = 10.8.
    float referenceOrthographicSize = 10.8F;
    std::string toastCatalogName = "UIToast";
    std::string maskCatalogName = "UIMask";
    // Applied in the Custom and CustomInteractable modes.
    Color maskColor{0, 0, 0, 0.7F};
    QINGYA_FIELDS(referenceResolution, referencePixelsPerUnit, referenceOrthographicSize, toastCatalogName,
                  maskCatalogName, maskColor)
};

} // namespace Qingya::Velk
