#pragma once

#include "platform/core/Delegate.h"

// The one way to a rewarded video. When none is ready the callback is never called, so nothing may wait on
// it.
namespace Qingya::GameLogic::SDKHelper {

// Plays a video behind the busy overlay and reports whether the network granted its reward. A player who
// is free of ads gets `true` at once.
void WatchRewardAd(Action<bool> compeleteAd);

// What every offer of the game uses: runs `grant` only if the video succeeded and took more than ten
// seconds, or the player is free of ads.
void OfferRewardAd(Action<> grant);

} // namespace Qingya::GameLogic::SDKHelper
