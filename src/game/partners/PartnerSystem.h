#pragma once

#include "framework/architecture/Architecture.h"
#include "game/partners/Partner.h"
#include "game/start/Contracts.h"
#include "game/team/TeamMembers.h"

#include <vector>

namespace Qingya::GameLogic {

class MainRole;

// Creates the partners of a life, grows them year by year and turns favour into levels.
class PartnerSystem final : public Velk::AbstractSystem, public IWorldSystem, public Velk::ICanSendCommand {
public:
    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override;
    void ReCoverRegister() override {}

    // Rolls who is on the map this year.
    void RefreshPartner();
    // The partners who live at a building, and those of them who are there and have not talked this year.
    std::vector<PartnerPtr> GetSubBuildingPartners(int buildingId);
    std::vector<PartnerPtr> GetShowPartners(int buildingId);

    // Favour: at most one level a call, the rest is kept. The first level puts the partner into the team.
    void AddFavoriteXp(PartnerPtr partner, int inc);
    void UpFavoriteLevel(PartnerPtr partner);

    // Its equipment goes back to the package. Taking it out of the team is up to the caller.
    void PartnerDead(int id);

    // Takes back the bonus that these members had from the size of their team.
    void ClearPartnerAddAttr(const TeamMembers& entries);

private:
    MainRole& Character();
};

} // namespace Qingya::GameLogic
