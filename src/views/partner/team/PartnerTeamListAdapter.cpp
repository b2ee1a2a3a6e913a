/*
 * Fills a cell of the team editor's list with one partner; a tap changes the choice in
 * TeamViewModel and then has the open TeamView redraw, so the selected mark is read from the model
 * and never switched here.
 */
#include "views/partner/team/PartnerTeamListAdapter.h"

#include "game/team/TeamViewModel.h"
#include "views/common/RoleDisplay.h"
#include "views/partner/team/TeamView.h"

namespace Qingya::View {

void ItemPartnerHandler::RefreshShow(const PartnerPtr& partner) {
    selected->SetActive(GetModel<TeamViewModel>()->AllChcek(partner) != TeamViewModel::NoSlot);
    RoleDisplay::SetPortrait(*partner, headIcon);
    Name->SetText(partner->Name);
    FavorLevel->SetText(std::to_string(partner->FavoriteLevel));

    btn->OnClick.Set([this, partner] {
        GetModel<TeamViewModel>()->AddItemToData(partner);
        if (const auto editor = UI().GetSingletonView<TeamView>()) {
            editor->refreshPartnerList();
        }
    });
}

} // namespace Qingya::View
