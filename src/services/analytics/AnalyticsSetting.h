/*
 * Holds the credentials that BuildSetting loads on first use; without a readable file they are all
 * empty.
 */
#pragma once

#include "services/BuildSetting.h"

#include <string>

namespace Qingya::Services {

// The analytics back ends' credentials.
struct AnalyticsSetting : BuildSetting<AnalyticsSetting> {
    std::string umengAppKeyForAndroid;
    std::string umengAppKeyForIos;
    std::string umengAppKeyForWeChat;
    std::string afDevKeyForAndroid;
    std::string afAppIdForAndroid;
    std::string afDevKeyForIos;
    std::string afAppIdForIos;
    std::string geAppIdForAndroid;
    std::string geAccessTokenForAndroid;
    std::string geAppIdForIos;
    std::string geAccessTokenForIos;
    std::string geAppIdForWeChat;
    std::string geAccessTokenForWeChat;
    // TolvanAnalytics appends paths such as /login directly, so this ends without a slash.
    std::string tolvanUrl;
    std::string tolvanAppId;
    // Goes into the hash that signs a request and is not sent as a field.
    std::string tolvanSecretKey;
    // Names every field above, so a field that is added or renamed has to change here too.
    QINGYA_FIELDS(umengAppKeyForAndroid, umengAppKeyForIos, umengAppKeyForWeChat, afDevKeyForAndroid,
                  afAppIdForAndroid, afDevKeyForIos, afAppIdForIos, geAppIdForAndroid,
                  geAccessTokenForAndroid, geAppIdForIos, geAccessTokenForIos, geAppIdForWeChat,
                  geAccessTokenForWeChat, tolvanUrl, tolvanAppId, tolvanSecretKey)
};

} // namespace Qingya::Services
