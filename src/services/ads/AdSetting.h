/*
 * Holds the ad settings that BuildSetting loads on first use; without a readable file the strings
 * and lists stay empty.
 */
#pragma once

#include "services/BuildSetting.h"

#include <string>
#include <vector>

namespace Qingya::Services {

// The ad kit's credentials and placements. The first placement is the default.
struct AdSetting : BuildSetting<AdSetting> {
    std::string toponAppIdForAndroid;
    std::string toponAppKeyForAndroid;
    std::vector<std::string> toponRewardVideoIdsForAndroid;
    std::string toponAppIdForIos;
    std::string toponAppKeyForIos;
    std::vector<std::string> toponRewardVideoIdsForIos;
    std::string wechatRewardVideoId;
    std::string byteRewardVideoId;
    // Names every field above, so a field that is added or renamed has to change here too.
    QINGYA_FIELDS(toponAppIdForAndroid, toponAppKeyForAndroid, toponRewardVideoIdsForAndroid,
                  toponAppIdForIos, toponAppKeyForIos, toponRewardVideoIdsForIos, wechatRewardVideoId,
                  byteRewardVideoId)
};

} // namespace Qingya::Services
