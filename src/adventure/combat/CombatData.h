#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Record.h"

namespace Qingya::GameLogic {

// What battles keep in the run record.
struct CombatData {
    DateTime SpeedUpEndTime;

    QINGYA_FIELDS(SpeedUpEndTime)
};

} // namespace Qingya::GameLogic
