#pragma once

#include "framework/architecture/Roles.h"
#include "platform/core/Delegate.h"

#include <string>
#include <vector>

namespace Qingya::Services {

// Plays rewarded videos.
class IAd : public Velk::IUtility {
public:
    // For code outside an architecture; made on first use.
    static IAd& Current();

    virtual void InitSDK() = 0;
    virtual void ClearAdCache() = 0;

    // onReward hears, when the video closes, whether it was watched; it hears nothing if none could be shown.
    // A blank placement is the default one.
    virtual void ShowVideoAd(Action<bool> onReward, std::string adPlacementId = {}, std::string adName = {},
                             Action<> onPlay = {}, Action<> onClick = {}) = 0;
    virtual std::vector<std::string> GetPlacementIds() const = 0;
};

// Rewards at once and shows nothing.
class DefaultAd final : public IAd {
public:
    void InitSDK() override {}
    void ClearAdCache() override {}
    void ShowVideoAd(Action<bool> onReward, std::string, std::string, Action<>, Action<>) override {
        onReward(true);
    }
    std::vector<std::string> GetPlacementIds() const override { return {}; }
};

} // namespace Qingya::Services
