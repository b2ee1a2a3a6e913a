#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

// Refills energy and pays the yearly income.
class ResSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    void CreateNewWorld(const CreateCfg&) override {}
    void NextYear() override;
    void ReCoverRegister() override {}

    // Adds stones with the owner's treasure bonus and returns how many arrived.
    int AddStone(int amount);
};

} // namespace Qingya::GameLogic
