#pragma once

#include "config/ConfigHelper.h"

namespace Qingya::cfg {

// Checks what the rules and the screens take for granted about the design data, and what would otherwise show
// only as a crash or a dead end in the middle of somebody's life. The files must come from CompileTables.
// Raises TableSourceError with everything that does not hold.
void CheckAssumptions(const ConfigFiles& files);

} // namespace Qingya::cfg
