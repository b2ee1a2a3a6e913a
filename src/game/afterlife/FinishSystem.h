#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

// Settles a life that reached its ending. Unlike a death, it is paid for its last year too.
class FinishSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    // The soul and the blood stones.
    int GetZhengYuan() const;
    int GetBloodStone() const;
    void DoReward();

    // An ad triples the soul.
    bool IsWatchAd() const { return _isWatchAd; }
    void SetWatchAdStatus(bool status) { _isWatchAd = status; }

    void CreateNewWorld(const CreateCfg&) override { _isWatchAd = false; }
    void NextYear() override {}
    void ReCoverRegister() override {}

private:
    bool _isWatchAd = false;
};

} // namespace Qingya::GameLogic
