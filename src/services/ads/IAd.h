#pragma once

#include "framework/architecture/Roles.h"
#include "platform/core/Delegate.h"

#include <string>
#include <vector>

namespace Qingya::Services {

// Plays rewarded videos.
class IAd : public Velk::IUtility {
public:
    virtual void InitSDK() = 0;
    virtual void ClearAdCache() = 0;

    // `onReward` hears once, as the video closes, whether the reward was earned; it hears nothing when no
    // video is ready. A blank placement means the first configured one.
    virtual void ShowVideoAd(Action<bool> onReward, const std::string& adPlacementId,
                             const std::string& adName, Action<> onPlay, Action<> onClick) = 0;

    virtual std::vector<std::string> GetPlacementIds() const = 0;
};

// Reports the reward at once, without a video.
class DefaultAd final : public IAd {
public:
    void InitSDK() override {}
    void ClearAdCache() override {}
    void ShowVideoAd(Action<bool> onReward, const std::string&, const std::string&, Action<>,
                     Action<>) override {
        onReward(true);
    }
    std::vector<std::string> GetPlacementIds() const override { return {}; }
};

} // namespace Qingya::Services
