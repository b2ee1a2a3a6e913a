#pragma once

#include "framework/architecture/Architecture.h"
#include "game/partners/Partner.h"
#include "game/start/Contracts.h"
#include "game/team/TeamMembers.h"

#include <array>

namespace Qingya::GameLogic {

class PartnersModel;

// Which partners fight beside the main character, and where they stand.
class TeamModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    // The partners' places in the order they fill, and the main character's own.
    static constexpr std::array s_AllPositions{1, 3, 4, 5, 6};
    static constexpr int MainRolePosition = 2;

    explicit TeamModel(PartnersModel& partnersModel) : _partnersModel(partnersModel) {}

    const TeamMembers& Members() const { return _members; }

    // Ignores an unknown position, and a partner's second one.
    void ReplaceTeam(TeamMembers members);
    // To the first free position, if there is one.
    void AddPartnerIntoTeam(const PartnerPtr& partner);
    // The bonuses from the team's size stay as they are until its next change.
    void PartnerDead(int partnerId);

    void CreateNewWorld(const CreateCfg&) override { _members.clear(); }
    void NextYear() override {}

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

private:
    // Does nothing for a missing partner, one already seated, or a position that is not a partner's.
    void Seat(int position, const PartnerPtr& partner);

    PartnersModel& _partnersModel;
    TeamMembers _members;
};

} // namespace Qingya::GameLogic
