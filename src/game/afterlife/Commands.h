#pragma once

#include "adventure/buildings/Events.h"
#include "game/afterlife/Events.h"
#include "game/afterlife/FinishSystem.h"
#include "game/afterlife/HeavenSystem.h"
#include "game/helpers/SDKHelper.h"

namespace Qingya::GameLogic {

// Takes the rewards of a death.
class ConfirmCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<HeavenSystem>()->RecordData(HeavenSystem::PuTongLingQu); }
};

// Takes them with three times the soul, and leaves, if an ad is watched to its end. An ad can outlast the
// overlay that waits for it, so `isUnclaimed` is asked at its end whether they are still to be taken.
class WatchAdCommand final : public Velk::AbstractCommand {
public:
    explicit WatchAdCommand(Delegate<bool()> isUnclaimed = [] { return true; })
        : _isUnclaimed(std::move(isUnclaimed)) {}

private:
    void OnExecute() override {
        SDKHelper::OfferRewardAd([&game = GetArchitecture(), isUnclaimed = _isUnclaimed] {
            if (isUnclaimed()) {
                game.GetSystem<HeavenSystem>()->RecordData(HeavenSystem::GuangGaoLingQu);
                game.SendEvent<ExitHeavenViewEvent>();
            }
        });
    }

    Delegate<bool()> _isUnclaimed;
};

// The ad of the finish screen has been watched.
class FinishWatchAdCommand final : public Velk::AbstractCommand {
    void OnExecute() override { GetSystem<FinishSystem>()->SetWatchAdStatus(true); }
};

// Takes the rewards of a completed life and closes the main screen.
class FinishConfirmCommand final : public Velk::AbstractCommand {
    void OnExecute() override {
        GetSystem<FinishSystem>()->DoReward();
        SendEvent<ExitMainViewEvent>();
    }
};

} // namespace Qingya::GameLogic
