/*
 * Fills the pop-up that ends a battle: it switches on one of two panels with its animation, and
 * for a victory adds the experience line and one cell per dropped item. Confirming runs the
 * caller's callback before the pop-up closes.
 */
#include "views/adventure/combat/CombatResultView.h"

#include "config/ConfigManager.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/core/Numbers.h"
#include "views/partner/sheet/ItemDisplay.h"

namespace Qingya::View {

void CombatResultView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonConform->OnClick.Set({this, &CombatResultView::OnConform});
}

void CombatResultView::OnShow() {
    const bool isWin = Param().IsWin;
    _controller->Win->SetActive(isWin);
    _controller->Lost->SetActive(!isWin);
    if (isWin) {
        _controller->WinSpine->Play("PGFX_401");
        ShowXp();
        ShowWinInfo();
    } else {
        _controller->LostSpine->Play("PGFX_402");
    }
}

void CombatResultView::ShowXp() {
    const auto [worth, gained] = Param().Xp;
    // The percentage is what the bonus added to the worth: 200 worth and 250 gained give (250 -
    // 200) / 200 * 100 = 25. A worth of zero leaves the line blank, which also keeps it out of the
    // division.
    _controller->TextWinXp->SetText(
        worth > 0 ? fmt::format("修为+{}(+{}%)", NumberText(gained), ToInt((gained - worth) / worth * 100))
                  : "");
}

void CombatResultView::ShowWinInfo() {
    Velk::TransformExtension::DestroyAllChildren(_controller->RewardRoot);
    for (const int id : Param().Items.value_or(std::vector<int>())) {
        ItemDisplay::FillCell(*Instantiate(_controller->ItemReward, _controller->RewardRoot),
                              *Config().Equip.Get(id).ItemID_Ref);
    }
}

void CombatResultView::OnConform() {
    Param().Callback();
    Close();
}

} // namespace Qingya::View
