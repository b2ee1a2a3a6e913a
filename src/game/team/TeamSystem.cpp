/*
 * Decides which partners enter the team and renews the bonuses that depend on its size.
 */
#include "game/team/TeamSystem.h"

#include "game/bloodlines/BloodHelper.h"
#include "game/roles/MainCharacterModel.h"

namespace Qingya::GameLogic {

void TeamSystem::SaveTeam(TeamModel& teamModel, const TeamMembers& members) {
    TeamMembers friends;
    for (const auto& [position, partner] : members) {
        if (partner && partner->IsFavorite()) {
            friends[position] = partner;
        }
    }
    teamModel.ReplaceTeam(std::move(friends));
}

void TeamSystem::NewPartnerIntoTeam(TeamModel& teamModel, const PartnerPtr& partner) {
    // Seating comes first so that the newcomer is counted. A full team stays as it is and gets the
    // same bonuses again.
    teamModel.AddPartnerIntoTeam(partner);
    CheckAndAddBloodAttr(teamModel.Members());
}

void TeamSystem::CheckAndAddBloodAttr(const TeamMembers& members) {
    MainRole& mainRole = GetModel<MainCharacterModel>()->MainRole();
    // The main character is not among the members: three partners make a party of 4.
    const int partySize = static_cast<int>(members.size()) + 1;

    BloodHelper::ReplaceBonus(mainRole, BloodIds::BenYuanShengTi, partySize);
    for (const auto& [position, partner] : members) {
        BloodHelper::ReplaceBonus(*partner, BloodIds::BenYuanShengTi, partySize);
    }
    // This one is for fighting alone: 1 without partners, 0 from the first partner on.
    BloodHelper::ReplaceBonus(mainRole, BloodIds::TianShaZhiTi, members.empty() ? 1 : 0);
    SendEvent<AttrUpdataEvent>();
}

} // namespace Qingya::GameLogic
