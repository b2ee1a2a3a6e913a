/*
 * Plays rewarded videos through the ad kit and clears the ad networks' cache folders. ShowVideoAd
 * stores the callbacks and names of the current request, and OnVideoEvent uses them as the kit
 * reports progress. A reward is noted when it is earned but told only when the video closes.
 */
#include "services/ads/TopOnAd.h"

#include "framework/ui/UIManager.h"
#include "services/ads/AdSetting.h"
#include "services/analytics/AnalyticsService.h"
#include "services/platform/Kits.h"
#include "services/platform/PluginBridgeService.h"

namespace Qingya::Services {
namespace {

// Leaves alone whatever is reached through a symbolic link, which could lead out of the game's own folder.
void RemoveOwnFolder(std::filesystem::path place, const std::filesystem::path& folder) {
    // Tests each step on the way: for cache/ksadsdk first cache, then cache/ksadsdk.
    // symlink_status does not follow a link, so a link is no directory here and ends the removal,
    // as does a missing folder.
    for (const auto& step : folder) {
        place /= step;
        if (!is_directory(symlink_status(place))) {
            return;
        }
    }
    remove_all(place);
}

} // namespace

IAd& IAd::Current() {
    // The first call constructs the object, and so also clears the caches and starts the kit.
    return Global<TopOnAd>();
}

TopOnAd::TopOnAd()
    : _blacklist{"cache/com_qq_e_download",
                 "cache/ksadsdk",
                 "cache/pangle_com.byted.pangle",
                 "Download",
                 "TTCache",
                 "ksadsdk"} {
    // Comes before InitSDK, so the folders are cleared before the kit is started.
    ClearAdCache();
    InitSDK();
}

void TopOnAd::ClearAdCache() {
    const std::filesystem::path& dataFolder = App().Settings().DataFolder;
    // With an empty data folder the paths would be relative, and folders under the working
    // directory would be removed.
    if (dataFolder.empty()) {
        return;
    }
    Log::Guarded([&] {
        for (const auto& folder : _blacklist) {
            RemoveOwnFolder(dataFolder, folder);
        }
    });
}

void TopOnAd::InitSDK() {
    const AdSetting& setting = AdSetting::Instance();
    IAdKit& kit = *Global<Kits>().Ads;
    // The listener, placements and channel are all given to the kit before Init.
    kit.Subscribe({this, &TopOnAd::OnVideoEvent});
    _adPlacementIds = setting.toponRewardVideoIdsForAndroid;
    kit.LoadAutomatically(_adPlacementIds);
    kit.SetChannel(NameOf(PluginBridgeService::GetChannel()));
    kit.SetDebugLog(false);
    kit.Init(setting.toponAppIdForAndroid, setting.toponAppKeyForAndroid);
}

void TopOnAd::ShowVideoAd(Action<bool> onReward, std::string adPlacementId, std::string adName,
                          Action<> onPlay, Action<> onClick) {
    // Without configured placements there is no front to take, so a blank id stays blank.
    const bool useDefault = IsBlank(adPlacementId) && !_adPlacementIds.empty();
    _placementId = useDefault ? _adPlacementIds.front() : std::move(adPlacementId);
    _adName = std::move(adName);
    _onRewardCallback = std::move(onReward);
    _onPlayCallback = std::move(onPlay);
    _onClickCallback = std::move(onClick);
    // Cleared for each request, so that a reward from an earlier video does not count for this
    // one.
    _hasReward = false;

    IAdKit& kit = *Global<Kits>().Ads;
    if (kit.IsVideoReady(_placementId)) {
        kit.ShowVideo(_placementId);
    } else {
        Velk::UI().ShowToast("广告正在加载，请稍后...");
    }
}

void TopOnAd::OnVideoEvent(VideoEvent event) {
    switch (event) {
    case VideoEvent::Started:
        _onPlayCallback();
        AnalyticsService::Instance().TrackAdShow(
            {.adUnitId = _placementId, .name = _adName, .state = AdShowEventData::VideoStarted});
        break;
    case VideoEvent::Clicked:
        _onClickCallback();
        break;
    case VideoEvent::RewardEarned:
        _hasReward = true;
        break;
    case VideoEvent::Closed:
        // Still false if the video closed before RewardEarned.
        _onRewardCallback(_hasReward);
        break;
    default:
        break;
    }
}

} // namespace Qingya::Services
