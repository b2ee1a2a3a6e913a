/*
 * Presents the result of a finished life: its ending scene, music to match and the rewards.
 * OnPreload loads the scene that OnShow plays, and without an end plot the scene is left alone.
 * The ways out lead through Close, and it is OnClose that sends FinishConfirmCommand and opens the
 * start screen. The ad route differs only in sending FinishWatchAdCommand first.
 */
#include "views/home/ending/FinishView.h"

#include "framework/extensions/TransformExtension.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/afterlife/Commands.h"
#include "game/plots/EndPlotSystem.h"
#include "views/common/SpriteHelper.h"
#include "views/home/achievements/AchieveUnlockView.h"
#include "views/home/start/StartView.h"

namespace Qingya::View {
namespace {

constexpr const char* SorrowfulMusic = "BGM/BGM_bei.mp3";

} // namespace

Task<> FinishView::OnPreload() {
    if (const auto* end = GetSystem<EndPlotSystem>()->GetEndPlot()) {
        _scene = co_await LoadSkeletonByKey(end->EndPlotAsset);
    }
}

void FinishView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonClose->OnClick.Set({this, &UIView::Close});
    _controller->ButtonConfirm->OnClick.Set({this, &UIView::Close});
    _controller->ButtonWatchAd->OnClick.Set([this] {
        SDKHelper::OfferRewardAd({this, &FinishView::TakeTripleReward});
    });
    // Has to be in place before OnShow calls JudgeLife, so that achievements unlocked there can be
    // shown.
    Keep(AchieveUnlockView::OpenOnUnlock());
}

void FinishView::OnShow() {
    _controller->TextTitle->SetText(Param().Title);
    _controller->TextContent->SetText(Param().Content);
    if (_scene) {
        _controller->Scene->SetData(_scene);
        _controller->Scene->PlayLooping("animation");
    }
    // Only type One gets the start screen's music; any other type counts as sorrowful.
    const bool isHappy = GetSystem<EndPlotSystem>()->GetEndPlotType() == cfg::EndPlotType::One;
    Velk::AudioManager::Instance()->PlayBGM(isHappy ? StartView::Music : SorrowfulMusic);
    ListRewards();
    AchieveUnlockView::JudgeLife(true);
}

void FinishView::ListRewards() {
    const auto list = [this](std::string_view icon, int amount) {
        const auto cell = Instantiate(_controller->RewardCell, _controller->RewardsRoot);
        SpriteHelper::SetSprite(SpriteHelper::IconAtlas, icon, cell->Get<Image>("Icon"));
        cell->Get<Text>("TextNum")->SetText(std::to_string(amount));
    };
    // Without this a second OnShow would append the two reward cells again.
    Velk::TransformExtension::DestroyAllChildren(_controller->RewardsRoot);
    list(SpriteHelper::SoulIcon, GetSystem<FinishSystem>()->GetZhengYuan());
    list(SpriteHelper::BloodStoneIcon, GetSystem<FinishSystem>()->GetBloodStone());
}

void FinishView::TakeTripleReward() {
    // Must precede Close, since OnClose sends the confirmation; the other way round, the rewards
    // would be confirmed before the ad was taken into account.
    SendCommand<FinishWatchAdCommand>();
    Close();
}

void FinishView::OnClose() {
    SendCommand<FinishConfirmCommand>();
    UI().OpenView<StartView>();
}

} // namespace Qingya::View
