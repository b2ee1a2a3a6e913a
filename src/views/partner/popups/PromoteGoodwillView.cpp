/*
 * Fills a pop-up about one partner's favour level from the view's parameter. Each showing rewrites
 * the standing and rebuilds the technique cells. The team notice and the bloodlines appear only at
 * favour level 1, and ShowBloods runs only then.
 */
#include "views/partner/popups/PromoteGoodwillView.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/core/Numbers.h"
#include "views/common/RoleDisplay.h"
#include "views/partner/popups/BloodItemInfo.h"
#include "views/partner/sheet/GongFaItem.h"

namespace Qingya::View {

// The parameter must carry a partner, since it is dereferenced at once.
void PromoteGoodwillView::OnShow() {
    const Partner& partner = *Param().partner;
    ShowStanding(partner);

    // Cells from an earlier showing would otherwise stay beside the new ones.
    Velk::TransformExtension::DestroyAllChildren(_controller->GongfaRoot);
    for (const Skill& skill : Param().Gongfas) {
        Instantiate(_controller->GongfaItem, _controller->GongfaRoot)->Get<GongFaItem>()->UpdateGongFa(skill);
    }

    const bool justBefriended = partner.FavoriteLevel == 1;
    _controller->JoinTeam->SetActive(justBefriended);
    _controller->Blood->SetActive(justBefriended);
    if (justBefriended) {
        ShowBloods(partner);
    }
}

void PromoteGoodwillView::ShowStanding(const Partner& partner) {
    RoleDisplay::SetPortrait(partner, _controller->PartnerIcon);
    _controller->PartnerName->SetText(partner.Name);
    _controller->FavoriteLevel->SetText(std::to_string(partner.FavoriteLevel));
    _controller->FavoriteProgress->SetFillAmount(RoleDisplay::FavourOf(partner).Share);

    // Attributes pass through ToInt, so the panel shows no fractions.
    const auto whole = [&](AttrType type) {
        return std::to_string(ToInt(partner.GetFinalRoleAttrValue(type)));
    };
    _controller->LiDaoValue->SetText(whole(AttrType::LD));
    _controller->GenGuValue->SetText(whole(AttrType::GG));
    _controller->QiXueValue->SetText(whole(AttrType::QX));
}

// At other levels this is skipped, and old entries may remain under the hidden Blood panel.
void PromoteGoodwillView::ShowBloods(const Partner& partner) {
    Velk::TransformExtension::DestroyAllChildren(_controller->BloodRoot);
    for (const int id : partner.Bloods) {
        // An id without a row in the table is passed over.
        if (Config().Blood.GetOrDefault(id)) {
            Instantiate(_controller->BloodItem, _controller->BloodRoot)
                ->Get<BloodItemInfo>()
                ->UpdateBloodInfo(id);
        }
    }
}

} // namespace Qingya::View
