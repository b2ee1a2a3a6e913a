#pragma once

#include "framework/architecture/Architecture.h"
#include "game/team/TeamModel.h"

namespace Qingya::GameLogic {

// Who may join the battle team, and what its size means to the bloodlines.
class TeamSystem final : public Velk::AbstractSystem {
public:
    // The bonuses that depend on the team's size were applied anew.
    struct AttrUpdataEvent {};

    // Makes the befriended among these partners the team.
    void SaveTeam(TeamModel& teamModel, const TeamMembers& members);
    void NewPartnerIntoTeam(TeamModel& teamModel, const PartnerPtr& partner);

    // Applies the bonuses for this team in place of the earlier ones.
    void CheckAndAddBloodAttr(const TeamMembers& members);
};

} // namespace Qingya::GameLogic
