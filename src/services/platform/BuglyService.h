#pragma once

#include "framework/singleton/Singleton.h"
#include "services/BuildSetting.h"

#include <string>

namespace Qingya::Services {

// The crash-report kit's credentials.
struct BuglySetting : BuildSetting<BuglySetting> {
    std::string androidAppId;
    std::string androidAppKey;
    std::string iosAppId;
    std::string iosAppKey;
    QINGYA_FIELDS(androidAppId, androidAppKey, iosAppId, iosAppKey)
};

// Starts the crash-report kit with the credentials above.
class BuglyService final : public Velk::Singleton<BuglyService> {
public:
    // Starts crash reporting like PluginBridgeService::InitBugly, and also names the user to the kit.
    void Init(const std::string& userId) const;

private:
    friend class Velk::SingletonCreator;
    BuglyService() = default;
};

} // namespace Qingya::Services
