#pragma once

#include "platform/core/OrderedMap.h"

#include <memory>

namespace Qingya::GameLogic {

class Partner;

// The partners of a battle team by position.
using TeamMembers = OrderedMap<int, std::shared_ptr<Partner>>;

} // namespace Qingya::GameLogic
