/*
 * Plays rewarded videos behind the busy overlay and passes on the result. OfferRewardAd builds on
 * WatchRewardAd and adds a minimum duration before the reward is granted.
 */
#include "game/helpers/SDKHelper.h"

#include "game/helpers/StaticHelper.h"
#include "game/start/DravArchitecture.h"
#include "platform/core/DateTime.h"
#include "services/ads/IAd.h"

namespace Qingya::GameLogic::SDKHelper {

namespace {

// A video that is over sooner has been skipped, whatever the network says.
constexpr double ShortestVideoSeconds = 10;

} // namespace

void WatchRewardAd(Action<bool> compeleteAd) {
    if (StaticHelper::Instance().BFreeAD) {
        compeleteAd(true);
        return;
    }
    StaticHelper::ShowBlock(true, true);
    // Holds its own copy of the callback, because the video may close after this function has
    // returned.
    const auto onClosed = [compeleteAd](bool isEarned) {
        compeleteAd(isEarned);
        StaticHelper::ShowBlock(false, true);
    };
    DravArchitecture::Interface().GetUtility<Services::IAd>()->ShowVideoAd(onClosed, "", "", nullptr,
                                                                           nullptr);
}

void OfferRewardAd(Action<> grant) {
    // The clock starts before the video is requested, so waiting for it counts too: 8 seconds
    // grant nothing, 15 do.
    WatchRewardAd([grant, start = DateTime::UtcNow()](bool isEarned) {
        const bool wasWatched = (DateTime::UtcNow() - start).TotalSeconds() > ShortestVideoSeconds;
        // A player free of ads is answered at once, with almost no time elapsed, and needs the
        // exception.
        if (isEarned && (wasWatched || StaticHelper::Instance().BFreeAD)) {
            grant();
        }
    });
}

} // namespace Qingya::GameLogic::SDKHelper
