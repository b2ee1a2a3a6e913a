#pragma once

#include "views/common/GameView.h"
#include "views/partner/team/PartnerTeamListAdapter.h"

namespace Qingya::View {

struct TeamViewController final : Velk::UIController {
    Handle<Image> MainRoleHead = Bind("MainRole/HeadIcon");
    Handle<Text> MainRoleName = Bind("MainRole/HeadIcon/Name");
    std::vector<Handle<Button>> TeamPosition = BindAll<Button>("Positions");
    Handle<PartnerTeamListAdapter> partnerTeamListAdapter = Bind("Partners");
    Handle<Button> ButtonClose = Bind("BtnClose");
    Handle<Button> ButtonSave = Bind("BtnSave");
};

// Chooses the partners who fight beside the main character. The choice is kept in TeamViewModel until it is
// saved; every showing starts from the saved team.
class TeamView final : public GameViewOf<TeamViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"TeamView"};

    // Redraws the list and the positions after the choice has changed.
    void refreshPartnerList();

private:
    void OnCreate() override;
    void OnShow() override;

    void GetTeam();
    void ShowMainHead();
    void SetTeamBat();
    void SaveTeam();
};

} // namespace Qingya::View
