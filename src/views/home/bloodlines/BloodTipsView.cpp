/*
 * Shows the bloodlines by quality, with a grid beside the details of the selected one. A quality
 * tab calls RefreshView, which fills the grid and selects its first row through SetBloodDetail.
 * Cells find the screen through the UI manager, read the selection from it and report clicks back
 * to it.
 */
#include "views/home/bloodlines/BloodTipsView.h"

#include "game/bloodlines/BloodTipsSystem.h"
#include "game/difficulty/DifficultModel.h"

namespace Qingya::View {
namespace {

constexpr Color OpenQualityText = Color::FromRgb(0x344258);
constexpr Color OtherQualityText = Color::FromRgb(0x444238);

} // namespace

void BloodInfo::Show(const BloodCfg& row, int unlockedDiff) {
    ShowBloodPlate(row, row.AtalName, BloodIcon, TextBloodName);
    TextCostStone->SetText(std::to_string(row.BloodStoneCost));
    // UnlockDifficult is the difficulty that must be open, which takes clearing the one before. A
    // value of 3 reads as clearing difficulty 2, and the lock goes once unlockedDiff is 3.
    TextUnlockDes->SetText(fmt::format("通关难度{}解锁", row.UnlockDifficult - 1));
    Unlock->SetActive(unlockedDiff < row.UnlockDifficult);
}

void BloodItem::UpdateBloodItemInfo(const BloodCfg& row) {
    const auto screen = UI().GetSingletonView<BloodTipsView>();
    if (!screen) {
        return;
    }
    Info->Show(row, screen->UnlockedDiff);
    const bool isSelected = row.ID == screen->CurSelectId;
    // Set silently, since a notification would call SetBloodDetail, which refreshes the grid and
    // so comes back here.
    MyToggle->SetIsOnWithoutNotify(isSelected);
    // The selected cell ignores clicks, so it cannot be switched off by hand.
    MyToggle->SetInteractable(!isSelected);
    // The handler refers to the row without copying it, so the row must outlive this binding.
    MyToggle->OnValueChanged.Set([view = screen.get(), &row](bool) { view->SetBloodDetail(row); });
}

void BloodTipsView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonBack->OnClick.Set({this, &UIView::Close});
    for (int quality = 0; quality < std::ssize(_controller->ToggleList); ++quality) {
        _controller->ToggleList[quality]->OnValueChanged.Set([this, quality](bool isOn) {
            // The tab being switched off reports a change too, and only the one switched on may
            // fill the grid.
            if (isOn) {
                RefreshView(quality);
            }
        });
    }
    UnlockedDiff = GetModel<DifficultModel>()->UnlockedDiff();
}

void BloodTipsView::RefreshView(int quality) {
    for (const auto& tab : _controller->ToggleList) {
        tab->Object().Get<Text>("Text")->SetColor(tab->IsOn() ? OpenQualityText : OtherQualityText);
    }
    const auto bloods =
        GetSystem<BloodTipsSystem>()->GetBloodListByQuality(static_cast<cfg::TypeQuality>(quality));
    _controller->GridView->SetItems(bloods);
    _controller->GridView->ScrollTo(0);
    _controller->Detail->SetActive(!bloods.empty());
    if (!bloods.empty()) {
        SetBloodDetail(*bloods.front());
    }
}

void BloodTipsView::SetBloodDetail(const BloodCfg& row) {
    // Set before the refresh, because the cells compare their own id with it to decide which is
    // selected.
    CurSelectId = row.ID;
    _controller->GridView->Refresh();
    _controller->DetailInfo->Show(row, UnlockedDiff);
    _controller->TextName->SetText(row.Name);
    _controller->TextDes->SetText("效果：" + row.Desc);
}

} // namespace Qingya::View
