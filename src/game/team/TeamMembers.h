#pragma once

#include "platform/core/OrderedMap.h"

#include <functional>
#include <memory>

namespace Qingya::GameLogic {

class Partner;

// The partners of a battle team by position.
using TeamMembers = OrderedMap<int, std::shared_ptr<Partner>>;

// Compares and hashes teams by identity: two maps with the same members are still two teams.
struct ProductIdComparer {
    bool operator()(const TeamMembers* a, const TeamMembers* b) const { return a == b; }
    std::size_t operator()(const TeamMembers* team) const { return std::hash<const TeamMembers*>{}(team); }
};

} // namespace Qingya::GameLogic
