#pragma once

#include "services/ads/IAd.h"

#include <filesystem>

namespace Qingya::Services {

enum class VideoEvent;

// The game's ad utility, over the ad kit. Making one purges the ad networks' caches and starts the kit.
// One request is current at a time: the caller of an earlier one never hears back.
class TopOnAd final : public IAd, public Tracked {
public:
    TopOnAd();

    void InitSDK() override;
    void ClearAdCache() override;
    void ShowVideoAd(Action<bool> onReward, std::string adPlacementId = {}, std::string adName = {},
                     Action<> onPlay = {}, Action<> onClick = {}) override;
    std::vector<std::string> GetPlacementIds() const override { return _adPlacementIds; }

private:
    void OnVideoEvent(VideoEvent event);

    std::vector<std::string> _adPlacementIds;
    std::string _placementId;
    std::string _adName;
    Action<bool> _onRewardCallback;
    Action<> _onPlayCallback;
    Action<> _onClickCallback;
    bool _hasReward = false;
    std::vector<std::filesystem::path> _blacklist; // the cache folders, from the data folder
};

} // namespace Qingya::Services
