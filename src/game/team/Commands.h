#pragma once

#include "framework/architecture/Architecture.h"
#include "game/team/Events.h"
#include "game/team/TeamSystem.h"

namespace Qingya::GameLogic {

// Makes the editor's selection the battle team.
class SaveTeamCommand final : public Velk::AbstractCommand {
public:
    explicit SaveTeamCommand(TeamMembers partners) : _partners(std::move(partners)) {}

private:
    void OnExecute() override {
        GetSystem<TeamSystem>()->SaveTeam(*GetModel<TeamModel>(), _partners);
        SendEvent<SaveTeamToast>();
    }

    TeamMembers _partners;
};

// A partner just befriended joins the battle team.
class NewPartnerCommand final : public Velk::AbstractCommand {
public:
    explicit NewPartnerCommand(PartnerPtr partner) : _partner(std::move(partner)) {}

private:
    void OnExecute() override {
        GetSystem<TeamSystem>()->NewPartnerIntoTeam(*GetModel<TeamModel>(), _partner);
    }

    PartnerPtr _partner;
};

} // namespace Qingya::GameLogic
