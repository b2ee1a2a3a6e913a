/*
 * Initialises crash reporting through PluginBridgeService first, then gives the user's id to the
 * running kit.
 */
#include "services/platform/BuglyService.h"

#include "services/platform/Kits.h"
#include "services/platform/PluginBridgeService.h"

namespace Qingya::Services {

void BuglyService::Init(const std::string& userId) const {
    PluginBridgeService::InitBugly(userId);
    Global<Kits>().CrashReports->SetUserId(userId);
}

} // namespace Qingya::Services
