/*
 * Edits the team in a fixed array of slots, converting from and to positions at either end.
 */
#include "game/team/TeamViewModel.h"

namespace Qingya::GameLogic {

int TeamViewModel::AllChcek(const PartnerPtr& item) {
    freePosition = NoSlot;
    // Walking down leaves the lowest empty slot in freePosition: with 1 and 3 empty, it is first
    // 3, then 1.
    for (int slot = SlotCount - 1; slot >= 0; --slot) {
        if (!TeamBatData[slot]) {
            freePosition = slot;
        } else if (TeamBatData[slot] == item) {
            // The slots below were not looked at, so freePosition is not reliable after a hit.
            return slot;
        }
    }
    return NoSlot;
}

void TeamViewModel::AddItemToData(PartnerPtr item) {
    if (const int slot = AllChcek(item); slot != NoSlot) {
        TeamBatData[slot] = nullptr;
    } else if (freePosition != NoSlot) {
        // With every slot taken, the partner is dropped silently.
        TeamBatData[freePosition] = std::move(item);
    }
}

void TeamViewModel::SetMembers(const TeamMembers& members) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        TeamBatData[slot] = members.ValueOr(TeamModel::s_AllPositions[slot], nullptr);
    }
}

TeamMembers TeamViewModel::ToMembers() const {
    TeamMembers members;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (TeamBatData[slot]) {
            members[TeamModel::s_AllPositions[slot]] = TeamBatData[slot];
        }
    }
    return members;
}

} // namespace Qingya::GameLogic
