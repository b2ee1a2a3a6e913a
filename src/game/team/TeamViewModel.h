#pragma once

#include "framework/architecture/Architecture.h"
#include "game/team/TeamModel.h"

#include <array>

namespace Qingya::GameLogic {

// The battle team while it is being edited: slot i stands for TeamModel::s_AllPositions[i].
class TeamViewModel final : public Velk::AbstractModel {
public:
    static constexpr int SlotCount = static_cast<int>(TeamModel::s_AllPositions.size());
    static constexpr int NoSlot = -1;

    // The slot that holds the partner, or NoSlot; freePosition is then the lowest empty one.
    int AllChcek(const PartnerPtr& item);
    // Takes the partner out if it has a slot, else puts it into the lowest empty one.
    void AddItemToData(PartnerPtr item);
    void ClearTeamData() { TeamBatData = {}; }

    // From the team's positions to the slots, and back.
    void SetMembers(const TeamMembers& members);
    TeamMembers ToMembers() const;

    std::array<PartnerPtr, SlotCount> TeamBatData;
    int freePosition = NoSlot;
};

} // namespace Qingya::GameLogic
