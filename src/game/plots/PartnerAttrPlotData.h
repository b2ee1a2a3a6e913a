#pragma once

#include "platform/core/Record.h"

#include <string>

namespace Qingya::GameLogic {

// A tale of sudden growth, and the partner of whom it is told.
struct PartnerAttrPlotData {
    int ID = 0;
    std::string name;
    QINGYA_FIELDS(ID, name)
};

} // namespace Qingya::GameLogic
