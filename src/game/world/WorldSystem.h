#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"
#include "game/world/WorldModel.h"

#include <vector>

namespace Qingya::GameLogic {

// The year engine. It calls the year-driven models, then the year-driven systems, in a fixed order, and
// keeps the stage of the year. A member's failure ends the step and reaches the caller.
class WorldSystem final : public Velk::AbstractSystem {
public:
    void CreateNewWorld(const CreateCfg& cfg);
    void NextYear();
    // Follows the loading of a saved life.
    void ReCoverRegister();

    bool IsCanToNextYear() const;

private:
    void OnInit() override;

    void ListMembers();
    void RegisterSaveParticipants();
    void OnYearsPlotsEnded();
    void MoveTo(WorldStage stage);

    std::vector<IWorldModel*> _worldModels;
    std::vector<IWorldSystem*> _worldSystems;
};

} // namespace Qingya::GameLogic
