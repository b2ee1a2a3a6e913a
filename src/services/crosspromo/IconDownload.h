#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Task.h"

#include <memory>
#include <string>

namespace Qingya::Services {

// A game's icon for the cross-promotion screens, fetched from the service.
struct IconDownload {
    // Only from an http or https address.
    static Task<IconDownload> From(std::string url);

    std::shared_ptr<Sprite> Icon; // null when it failed
    std::string Error;
};

} // namespace Qingya::Services
