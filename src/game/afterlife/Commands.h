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

// Takes them with three times the soul, and leaves, if an ad is watched to its end.
class WatchAdCommand final : public Velk::AbstractCommand {
    void OnExecute() override {
        SDKHelper::OfferRewardAd([&game = GetArchitecture()] {
            game.GetSystem<HeavenSystem>()->RecordData(HeavenSystem::GuangGaoLingQu);
            game.SendEvent<ExitHeavenViewEvent>();
        });
    }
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
