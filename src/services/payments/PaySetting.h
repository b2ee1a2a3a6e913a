/*
 * Groups the payment channels' ids in one build setting, with every string but
 * wechatMinigameZoneId empty until it is set.
 */
#pragma once

#include "services/BuildSetting.h"

#include <string>

namespace Qingya::Services {

// The game's ids at the payment channels.
struct PaySetting : BuildSetting<PaySetting> {
    std::string wechatAppId;
    std::string universalLink;
    std::string alipayAppId;
    std::string wechatMinigameAppId;
    std::string wechatMinigameOfferId;
    std::string wechatMinigameZoneId = "1";
    bool isWechatMinigameSandbox = false;
    std::string byteMinigameAppId;
    std::string qqMinigameAppId;
    // Names each member declared above, so a new one needs an entry here too.
    QINGYA_FIELDS(wechatAppId, universalLink, alipayAppId, wechatMinigameAppId, wechatMinigameOfferId,
                  wechatMinigameZoneId, isWechatMinigameSandbox, byteMinigameAppId, qqMinigameAppId)
};

} // namespace Qingya::Services
