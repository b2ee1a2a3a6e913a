/*
 * Edits a working copy of the team. Showing the view copies the saved members from TeamModel into
 * TeamViewModel, taps on the list or on a position change that copy, and refreshPartnerList draws
 * both from it. Only SaveTeam hands the result on, so closing the view without saving sends no
 * command.
 */
#include "views/partner/team/TeamView.h"

#include "game/partners/PartnerSystem.h"
#include "game/partners/PartnersModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/team/Commands.h"
#include "game/team/TeamViewModel.h"
#include "views/common/RoleDisplay.h"

#include <algorithm>

namespace Qingya::View {

void TeamView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    _controller->ButtonSave->OnClick.Set({this, &TeamView::SaveTeam});
    for (int slot = 0; slot < TeamViewModel::SlotCount; ++slot) {
        _controller->TeamPosition.at(slot)->OnClick.Set([this, slot] {
            GetModel<TeamViewModel>()->TeamBatData[slot] = nullptr;
            refreshPartnerList();
        });
    }
    Listen<SaveTeamToast>([] { UI().ShowToast("队伍保存成功"); });
}

void TeamView::OnShow() {
    GetTeam();
    ShowMainHead();
    refreshPartnerList();
    _controller->partnerTeamListAdapter->ScrollTo(0);
}

void TeamView::GetTeam() {
    GetModel<TeamViewModel>()->SetMembers(GetModel<TeamModel>()->Members());
}

void TeamView::ShowMainHead() {
    const MainRole& role = GetModel<MainCharacterModel>()->MainRole();
    RoleDisplay::SetPortrait(role, _controller->MainRoleHead);
    _controller->MainRoleName->SetText(role.Name);
}

void TeamView::refreshPartnerList() {
    auto partners = GetModel<PartnersModel>()->NowFavoritePartner();
    // Lowest favour level first; partners of equal level keep the order PartnersModel gave them.
    std::ranges::stable_sort(partners, {}, &Partner::FavoriteLevel);
    _controller->partnerTeamListAdapter->SetItems(std::move(partners));
    SetTeamBat();
}

void TeamView::SetTeamBat() {
    // Slot n of the model is drawn on the nth position button. An empty slot only hides its head,
    // so the old portrait and name stay in the hidden object until a partner is set again.
    for (int slot = 0; const PartnerPtr& partner : GetModel<TeamViewModel>()->TeamBatData) {
        const auto head = _controller->TeamPosition.at(slot++)->Object().Get("HeadIcon");
        head->SetActive(partner != nullptr);
        if (partner) {
            RoleDisplay::SetPortrait(*partner, head->Get<Image>());
            head->Get<Text>("Name")->SetText(partner->Name);
        }
    }
}

void TeamView::SaveTeam() {
    const TeamMembers members = GetModel<TeamViewModel>()->ToMembers();
    // Works on the old team, which TeamModel still holds here, so it has to run before the save
    // command is sent.
    GetSystem<PartnerSystem>()->ClearPartnerAddAttr(GetModel<TeamModel>()->Members());
    GetSystem<TeamSystem>()->CheckAndAddBloodAttr(members);
    SendCommand<SaveTeamCommand>(members);
}

} // namespace Qingya::View
