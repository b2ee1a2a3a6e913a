#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "services/BuildSetting.h"

#include <string>

namespace Qingya::Services {

// The start-up sequence reads the three text keys, the scene and the old key. The rest describes the screen's
// look for whoever lays out its template.
struct LoaderSetting : BuildSetting<LoaderSetting> {
    Vec2 referenceResolution{1080, 2160};
    float referencePixelsPerUnit = 100;
    std::string ageTipsPath;
    std::string privacyAgreementPath;
    std::string userAgreementPath;
    std::string sceneCatalogName;
    std::string background;
    std::string logo;
    std::string ageTips;
    Color sliderBackgroundColor;
    Color sliderForegroundColor{0.13725491F, 0.7529412F, 1, 1};
    std::string oldUidKey; // the preference in which older versions kept the user id
    std::string notice;
    QINGYA_FIELDS(referenceResolution, referencePixelsPerUnit, ageTipsPath, privacyAgreementPath,
                  userAgreementPath, sceneCatalogName, background, logo, ageTips, sliderBackgroundColor,
                  sliderForegroundColor, oldUidKey, notice)
};

// What the player is told when the settings cannot be read or name no scene to enter.
inline constexpr const char* DamagedSettingMessage =
    "游戏文件 LoaderSetting.json 已损坏，\n青崖岁时记无法启动。\n请重新安装游戏。";

} // namespace Qingya::Services
