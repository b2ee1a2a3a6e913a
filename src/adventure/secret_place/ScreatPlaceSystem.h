#pragma once

#include "framework/architecture/Roles.h"
#include "game/start/Contracts.h"

namespace Qingya::GameLogic {

class ScreatPlaceModel;

// The rules of the treasure hunt: every dig costs stones and tells how far away the treasure lies.
class ScreatPlaceSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    void CreateNewWorld(const CreateCfg&) override {}
    void NextYear() override;
    void ReCoverRegister() override {}

    // Begins every period whose year has come, and tells whether there was one.
    bool GetOpenTimesAndCheckIsChange();

    // Draws the period's treasure among those that the player lacks.
    void SpwanTreasure();

    // Digs at a cell and rules out all that cannot hold the treasure. A dug cell is paid for again.
    void Open(int position);

private:
    void OnInit() override;

    ScreatPlaceModel* _model = nullptr;
};

} // namespace Qingya::GameLogic
