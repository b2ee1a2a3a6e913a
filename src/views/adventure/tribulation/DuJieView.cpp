/*
 * Runs the tribulation screen as a loop of strikes driven by buttons, events and an animation
 * callback. SetDuJieAreaAndVernier lays out the areas and starts the cursor, Confirm stops it and
 * sends its position, StartDuJieEffectEvent leads to PlayStrike, and the end of the result effect
 * calls Reset, which asks for the next strike. Events then decide whether the loop continues,
 * succeeds or fails. _type carries the result from PlayStrike to Reset and OnResurrection.
 */
#include "views/adventure/tribulation/DuJieView.h"

#include "adventure/buildings/Commands.h"
#include "adventure/tribulation/Commands.h"
#include "config/ConfigManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/helpers/RedDotHelper.h"
#include "game/helpers/SDKHelper.h"
#include "views/adventure/tribulation/FailDuJieView.h"
#include "views/common/ComWindowView.h"
#include "views/home/notice/NoticeView.h"
#include "views/partner/ascension/SuccDuJieView.h"

namespace Qingya::View {
namespace {

using cfg::ThunderAreaType;

std::string_view ResultEffectOf(ThunderAreaType type) {
    return type == ThunderAreaType::Gold   ? "PGFX_505"
           : type == ThunderAreaType::Blue ? "PGFX_504"
                                           : "PGFX_503";
}

} // namespace

// The three results are loaded up front, because PlayStrike takes them from _results without
// waiting.
Task<> DuJieView::OnPreload() {
    for (const auto type : {ThunderAreaType::None, ThunderAreaType::Blue, ThunderAreaType::Gold}) {
        _results[type] = co_await LoadSkeleton(ResultEffectOf(type));
    }
}

void DuJieView::OnCreate() {
    UIView::OnCreate();
    _controller->BtnRule->OnClick.Set([] { NoticeView::ShowRules(Config().Vertical.DuJieRule); });
    _controller->BtnWatchAd->OnClick.Set({this, &DuJieView::OfferDoubleGoldArea});
    _controller->BtnConfirmDuJie->OnClick.Set({this, &DuJieView::Confirm});

    Listen<StartDuJieEffectEvent>([this](const StartDuJieEffectEvent& strike) { PlayStrike(strike.type); });
    Listen<ContinueDuJieEvent>([this] { SetDuJieAreaAndVernier(); });
    Listen<SuccDuJieEvent>([this] {
        _controller->BtnConfirmDuJie->SetInteractable(false);
        UI().OpenView<SuccDuJieView>();
    });
    Listen<FailDuJieEvent>([] { UI().OpenView<FailDuJieView>(); });
    Listen<ResurrectionEvent>([this] { OnResurrection(); });
    Listen<ExitDuJieEvent>([this] { OnExit(); });
}

void DuJieView::OnShow() {
    _controller->BtnWatchAd->SetActive(true);
    _controller->BtnConfirmDuJie->SetInteractable(true);
    _controller->ThunderGroup->SetThunders(GetSystem<DuJieSystem>()->GetThunderNum());
    Velk::AudioManager::Instance()->PlayBGM("SFX/SE_dujie.mp3");
    // Puts the cursor back at the left end and drops any old tween, so that the sweep started next
    // is a fresh run to the right.
    _controller->Rewind();
    SetDuJieAreaAndVernier();
    RedDotHelper::CancelDuJieRedDot();
}

void DuJieView::OnClose() {
    _controller->Rewind();
    _controller->SpineThunder->ClearTrack();
    _controller->SpineDuJieResult->ClearTrack();
    SendCommand<PlayMainViewBGMCommand>();
}

void DuJieView::SetDuJieAreaAndVernier() {
    // The command goes first, because the areas are read from the model after it. It needs the
    // width of this canvas track between its end caps.
    SendCommand<ContinueDuJieCommand>(_controller->UsableWidth());
    const auto* model = GetModel<DuJieModel>();
    _controller->ShowAreas(model->BlueArea(), model->GoldArea());
    _controller->BtnWatchAd->SetInteractable(true);
    _controller->Sweep();
}

void DuJieView::Confirm() {
    // After a miss the button is live until the failure panel covers it.
    if (_controller->IsStop()) {
        return;
    }
    _controller->Stop();
    _controller->BtnConfirmDuJie->SetInteractable(false);
    _controller->BtnWatchAd->SetInteractable(false);
    Velk::AudioManager::Instance()->PlayOneShot("SFX/SE_leiji.mp3");
    // Read after Stop, so the position sent is the one where the cursor rests.
    const DuJieArea cursor = _controller->Cursor();
    SendCommand<StartDuJieCommand>(cursor.MiddlePos, cursor.width);
}

void DuJieView::PlayStrike(ThunderAreaType type) {
    _type = type;
    _controller->SpineThunder->Play("PGFX_502");
    _controller->SpineDuJieResult->SetData(_results[type]);
    _controller->SpineDuJieResult->Play(ResultEffectOf(type), {this, &DuJieView::Reset});
}

void DuJieView::Reset() {
    // A miss lights no mark here; OnResurrection does that if the strike is revived.
    if (_type != ThunderAreaType::None) {
        _controller->ThunderGroup->SetThunderSprite(_type, GetSystem<DuJieSystem>()->ThunderNum);
    }
    // Enabled before the command is sent, so that a SuccDuJieEvent raised by it can still switch
    // the button off.
    _controller->BtnConfirmDuJie->SetInteractable(true);
    SendCommand<EnterNextDuJieCommand>(_type);
}

void DuJieView::OnResurrection() {
    auto* rules = GetSystem<DuJieSystem>();
    // After a miss _type is None, which ShowHit draws with the same mark as gold.
    _controller->ThunderGroup->SetThunderSprite(_type, rules->ThunderNum);
    if (!rules->IsDuJieCompleted()) {
        SetDuJieAreaAndVernier();
    }
}

void DuJieView::OnExit() {
    SendEvent<DuJieSystem::DuJieCheckEvent>();
    SendCommand<RefreshShengXianTaiCommand>();
    Close();
}

void DuJieView::OfferDoubleGoldArea() {
    const Action<> grant{this, &DuJieView::SetDoubleGoldArea};
    UI().OpenView<ComWindowView>(
        {.TitleText = "双倍奖励区域",
         .ContentText = "<size=53>观看广告后金色奖励区域范围翻倍\n是否前往观看？</size>",
         .ConfirmText = "确定",
         .LeftBtnText = "取消",
         .OnConfirmAction = [grant] { SDKHelper::OfferRewardAd(grant); },
         .OnLeftBtn = Action<>(),
         .OnCloseBtn = Action<>()});
}

void DuJieView::SetDoubleGoldArea() {
    // The reward may arrive after the view has closed, and is then dropped.
    if (!IsOpen()) {
        return;
    }
    GetSystem<DuJieSystem>()->DoubleGoldArea(_controller->UsableWidth());
    _controller->BtnWatchAd->SetActive(false);
    // A strike that has already fallen keeps its areas; the next one has the wider gold.
    if (!_controller->IsStop()) {
        // The cursor is still moving here, so Sweep merely resumes its tween and the cursor does
        // not jump while the areas are laid out again.
        SetDuJieAreaAndVernier();
    }
}

} // namespace Qingya::View
