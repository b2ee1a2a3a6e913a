#pragma once

#include "services/cloud/CloudEnums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Qingya::Services {

// The player's cloud account, as the device remembers it.
struct LoaderInfo {
    int userId = 0;                    // above 0 when logged in
    std::optional<std::string> authId; // at the account's source; empty for a visitor
    std::optional<std::string> unionId;
    AuthSource authSource = AuthSource::Visitor;
    GameChannel createAtChannel = GameChannel::None;
    std::int64_t createAtUnixTime = 0;
    QINGYA_FIELDS(userId, authId, unionId, authSource, createAtChannel, createAtUnixTime)
};

} // namespace Qingya::Services
