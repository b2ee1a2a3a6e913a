/*
 * Keeps the battle team as a map from position to partner, which Seat alone fills, so its checks
 * hold for an edited team, a newcomer and a loaded save alike. Saves hold partner ids, which
 * UseData looks up in _partnersModel, so the partners must be there before the team is loaded.
 */
#include "game/team/TeamModel.h"

#include "game/partners/PartnersModel.h"
#include "game/storage/GlobalStorageSaveData.h"

#include <algorithm>

namespace Qingya::GameLogic {

void TeamModel::ReplaceTeam(TeamMembers members) {
    _members.clear();
    for (const auto& [position, partner] : members) {
        Seat(position, partner);
    }
}

void TeamModel::AddPartnerIntoTeam(const PartnerPtr& partner) {
    // With positions 1 and 4 taken, the newcomer gets 3.
    const auto free = std::ranges::find_if(s_AllPositions, [this](int at) { return !_members.Contains(at); });
    if (free != s_AllPositions.end()) {
        Seat(*free, partner);
    }
}

void TeamModel::PartnerDead(int partnerId) {
    const auto dead =
        std::ranges::find_if(_members, [&](const auto& member) { return member.second->ID() == partnerId; });
    if (dead != _members.end()) {
        const int position = dead->first;
        _members.Remove(position);
    }
}

void TeamModel::UseData(const GlobalStorageSaveData& record) {
    _members.clear();
    if (record._members) {
        for (const auto& [position, id] : *record._members) {
            Seat(position, _partnersModel.GetPartner(id));
        }
    }
}

void TeamModel::MakeData(GlobalStorageSaveData& record) {
    // Replaces the ids left from an earlier save, so an empty team is stored as an empty map.
    auto& ids = record._members.emplace();
    for (const auto& [position, partner] : _members) {
        ids[position] = partner->ID();
    }
}

void TeamModel::Seat(int position, const PartnerPtr& partner) {
    const bool known = std::ranges::find(s_AllPositions, position) != s_AllPositions.end();
    const bool seated =
        std::ranges::any_of(_members, [&](const auto& member) { return member.second == partner; });
    // Members are therefore never null, which PartnerDead and MakeData rely on.
    if (partner && known && !seated) {
        _members[position] = partner;
    }
}

} // namespace Qingya::GameLogic
