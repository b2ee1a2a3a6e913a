/*
 * Draws the upgrade screen from the model and turns taps into commands. The wheel holds the
 * selection, and Selection looks up the matching entry in the model, so the screen keeps no copy
 * of grades or prices. ShowInfo redraws everything and is run after a showing, a reset, a purchase
 * attempt or a RefreshInfoEvent. The upgrade effect is an event of its own and plays beside all
 * this, on an object borrowed from a pool.
 */
#include "views/home/upgrades/HeavenMainView.h"

#include "config/ConfigManager.h"
#include "framework/pool/ObjectPoolManager.h"
#include "game/difficulty/DifficultModel.h"
#include "game/items/ItemHelper.h"
#include "game/upgrades/Commands.h"
#include "game/upgrades/HeavenMainModel.h"
#include "platform/core/Numbers.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {
namespace {

constexpr float UpgradeEffectScale = 0.93F;

constexpr Color SoulSuffices = Color::FromRgb(0x23905D);
constexpr Color AdsAreLeft = Color::FromRgb(0x48FF97);
constexpr Color Lacking = Color::FromRgb(0x8B4B13);

// Looked up at each call, so the price shown and the check at the tap both use the amount owned at
// that moment.
int OwnedSoul() {
    return ItemHelper::GetItemByFlag(ItemFlag::Soul)->LeftNum();
}

std::string UpgradeEffectText(const AgainAttr& upgrade, float effect) {
    using enum cfg::Role::AttrType;
    // These three attributes are stored as fractions: an effect of 0.25 is written as 25 with a
    // percent sign, while a flat effect of 12 stays 12.
    const bool isShare =
        upgrade.OnElement == ATTKP || upgrade.OnElement == SHIELDP || upgrade.OnElement == MAXHPP;
    return upgrade.Name + "+" + (isShare ? NumberText(effect * 100) + "%" : NumberText(effect));
}

} // namespace

void HeavenMainView::OnCreate() {
    UIView::OnCreate();
    _controller->BackButton->OnClick.Set({this, &UIView::Close});
    _controller->TiShengButton->OnClick.Set({this, &HeavenMainView::OnClickTiShengButton});
    _controller->Ad->WatchAdButton->OnClick.Set({this, &HeavenMainView::OnClickWatchAdButton});
    _controller->ResetAttrButton->OnClick.Set([this] {
        SendCommand<ResetAttrCommand>();
        ShowInfo();
    });

    // This only stores the countdown. The switch between countdown and remaining ads is drawn by
    // ShowAdOffer at the next ShowInfo.
    Listen<SetWatchAdInfoEvent>([this](const SetWatchAdInfoEvent& countdown) {
        _controller->Ad->IsShowTime = countdown.IsShowTime;
        _controller->Ad->OnClickTime = countdown.OnClickTime;
    });
    Listen<RefreshInfoEvent>([this] { ShowInfo(); });
    Listen<PlayUpgradeEffectEvent>([this] { Detach(*this, PlayNextAnimation()); });
}

void HeavenMainView::OnShow() {
    // Comes before ShowInfo, which needs the wheel's items and its selection. The selection starts
    // afresh at every showing.
    _controller->Map->Init();
    _controller->Ad->Init();
    ShowInfo();
}

void HeavenMainView::OnDestroy() {
    // The pool belongs to a shared manager and is keyed by this screen's effect template, so it
    // has to be removed while the template's handle is still at hand.
    Velk::ObjectPoolManager::Instance()->RemovePool(_controller->UpgradeEffect);
}

const AgainAttr& HeavenMainView::Selection() const {
    return GetModel<HeavenMainModel>()->RecordAttr.At(_controller->Map->Selected());
}

void HeavenMainView::ShowInfo() {
    _controller->Map->Redraw();
    ShowGrades(Selection());
    ShowPrice(Selection());
    ShowAdOffer();
}

void HeavenMainView::ShowGrades(const AgainAttr& upgrade) {
    _controller->ButtomTitleText->SetText(upgrade.Name);
    _controller->UpFrontChongTianNumText->SetText(GradeText(upgrade.Grade));
    _controller->UpFrontTiShengNameText->SetText(UpgradeEffectText(upgrade, upgrade.EffectNum));
    _controller->UpBackManJi->SetActive(upgrade.IsManJi);
    _controller->UpBackTishengRoot->SetActive(!upgrade.IsManJi);
    // The last grade has no next one to preview. For the others a separate AgainAttr is made at
    // NextGrade, which leaves the entry in the model as it is.
    if (!upgrade.IsManJi) {
        const AgainAttr next = AgainAttr::AtGrade(upgrade.OnElement, upgrade.NextGrade);
        _controller->UpBackChongTianNumText->SetText(GradeText(next.Grade));
        _controller->UpBackTiShengNameText->SetText(UpgradeEffectText(next, next.EffectNum));
    }
}

// The button only looks disabled: a tap on it says what stands in the way.
void HeavenMainView::ShowPrice(const AgainAttr& upgrade) {
    const int soul = OwnedSoul();
    // Owning exactly the price is enough: 100 soul buys an upgrade for 100. OnClickTiShengButton
    // refuses on the opposite test, so look and behaviour agree.
    const bool isAffordable = soul >= upgrade.ConsumZhenYuanNum;
    _controller->TopZhenYuanText->SetText(std::to_string(soul));
    _controller->BottomZhenYuanText->SetText(std::to_string(soul));
    _controller->BottomZhenYuanText->SetColor(isAffordable ? SoulSuffices : Lacking);
    _controller->ConSumNumText->SetText(fmt::format("/{}", upgrade.ConsumZhenYuanNum));
    // At the highest grade the button is grey however much soul there is, while the colour of the
    // amount still follows the price alone.
    SpriteHelper::SetButtonLook(isAffordable && !upgrade.IsManJi,
                                _controller->TiShengButton->Object().Get<Image>());
}

void HeavenMainView::ShowAdOffer() {
    const int adsLeft = GetModel<HeavenMainModel>()->WatchRemainNum;
    // The reward follows the highest difficulty unlocked, not the one of a particular life.
    const int reward = Config().Difficult[GetModel<DifficultModel>()->UnlockedDiff()].WatchAdZhenyuan;
    _controller->WatchAdStoneNumText->SetText(fmt::format("+{}", reward));
    _controller->WatchAdRemainNumText->SetText(std::to_string(adsLeft));
    _controller->WatchAdRemainNumText->SetColor(adsLeft != 0 ? AdsAreLeft : Lacking);

    WatchAdTimeHelpr& ad = *_controller->Ad;
    // The two roots exclude each other: the countdown while waiting, the number of ads otherwise.
    // The icon's flag is set in both cases where a tap would be refused, while waiting and with no
    // ads left.
    ad.ShowWatchNumRoot->SetActive(!ad.IsShowTime);
    ad.LengQueRoot->SetActive(ad.IsShowTime);
    ad.SetWatchAdIcon(ad.Object().Get<Image>(), ad.IsShowTime || adsLeft <= 0);
}

void HeavenMainView::OnClickTiShengButton() {
    // Tested before the price, so a player at the highest grade is told so even when short of
    // soul.
    if (Selection().IsManJi) {
        UI().ShowToast("已提升至满级");
    } else if (OwnedSoul() < Selection().ConsumZhenYuanNum) {
        UI().ShowToast("真元数目不足无法提升");
    } else {
        SendCommand<TiShengButtomCommand>(Selection().OnElement);
    }
    // Redraws after a refusal as well as after a purchase. Selection is read again there, so the
    // new grade and price appear.
    ShowInfo();
}

void HeavenMainView::OnClickWatchAdButton() {
    if (_controller->Ad->IsShowTime) {
        UI().ShowToast("请等待冷却时间结束后再试");
    } else if (GetModel<HeavenMainModel>()->WatchRemainNum <= 0) {
        UI().ShowToast("观看广告次数已用完");
    } else {
        SendCommand<WatchAbButtonCommand>();
    }
}

// Light runs from the centre of the wheel to the upgrade that was bought.
Task<> HeavenMainView::PlayNextAnimation() {
    auto& pools = *Velk::ObjectPoolManager::Instance();
    const auto effect = pools.Spawn(_controller->UpgradeEffect, _controller->Effects);
    effect->SetScale(UpgradeEffectScale);
    effect->SetWorldPosition(_controller->Map->CenterPoint->WorldPosition());
    // Position and direction are fixed before the first wait. Selecting another item while the
    // skeleton loads or plays does not turn light that is already on its way.
    effect->SetRotation(_controller->Map->SelectedDirection());
    const auto light = co_await LoadSkeleton("PGFX_201");
    co_await effect->Get<SkeletonGraphic>()->PlayOnce(light, "01");
    // Given back only after the animation has ended. Each purchase spawns its own object, so a
    // quick second one does not cut the first short.
    pools.Recycle(effect);
}

} // namespace Qingya::View
