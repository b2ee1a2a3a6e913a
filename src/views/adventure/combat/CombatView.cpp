/*
 * Runs a battle on screen from the opening animation to the result. Both sides and the number
 * anchors are set up first; only then does the simulation routine start, whose events are replayed
 * here. Each skill of an action becomes a task of its own, tied to the current showing, and a
 * running count of records tells the sides which result is newer. Closing drops the showing before
 * anything else is cleared.
 */
#include "views/adventure/combat/CombatView.h"

#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/Commands.h"
#include "config/ConfigManager.h"
#include "framework/frame/RoutineManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/helpers/SDKHelper.h"
#include "platform/canvas/Template.h"
#include "views/adventure/combat/CombatResultView.h"
#include "views/adventure/combat/EffectPlayer.h"
#include "views/adventure/combat/SkillStyle.h"

#include <algorithm>

namespace Qingya::View {
namespace {

constexpr const char* CombatRoutine = "combat";
constexpr float DoubleSpeed = 2;
// Long enough for the last blow to land.
constexpr float ResultDelaySeconds = 1.5F;

void PlaySkillSound(const std::string& key) {
    if (!key.empty()) {
        Velk::AudioManager::Instance()->PlayOneShot(key);
    }
}

} // namespace

template <class Event>
void CombatView::ListenWhileShown(void (CombatView::*handler)(const Event&)) {
    // The handlers are registered once, on creation, while a showing comes and goes with each
    // battle. The check therefore runs at every event, and the handlers may use the showing
    // without testing it.
    Listen<Event>([this, handler](const Event& event) {
        if (_showing) {
            (this->*handler)(event);
        }
    });
}

void CombatView::OnCreate() {
    UIView::OnCreate();
    _controller->ButtonSpeedUp->OnClick.Set({this, &CombatView::WatchAd});
    ListenWhileShown(&CombatView::PlayCombatAction);
    ListenWhileShown(&CombatView::RefreshMoveSlots);
    ListenWhileShown(&CombatView::PlayCombatEffect);
    ListenWhileShown(&CombatView::OnCombatResult);
    Listen<ExiteCombatEvent>([this] { Close(); });
}

void CombatView::OnShow() {
    _showing = std::make_unique<Showing>();
    Velk::AudioManager::Instance()->PlayBGM("BGM/BGM_zhandou.mp3");
    _controller->MainViewRole->SetData();
    ApplySpeed();
    Detach(*_showing, StartComBat());
}

void CombatView::OnClose() {
    // This goes first, so that no replaying task of this battle is left to reach for the fighters
    // cleared below.
    _showing.reset();
    App().SetTimeScale(1);
    Velk::RoutineManager::Instance()->StopRoutineById(CombatRoutine);
    _controller->CombatEffectController->Clear();
    _controller->AttackTeam->Clear();
    _controller->DefenderTeam->Clear();
    SendCommand<PlayDungeonViewAudioCommand>();
}

Task<> CombatView::StartComBat() {
    const CombatInfo info = GetSystem<CombatSystem>()->GetCurrentCombatInfo();
    co_await _controller->AttackTeam->Refresh(info.AttackerTeam);
    co_await _controller->DefenderTeam->Refresh(info.DefendTeam);
    Template::CollectGarbage();
    // The anchors are taken from the sides as they are laid out, so the new slots get a frame to
    // settle before Init reads them.
    co_await NextFrame();
    _controller->CombatEffectController->Init(*_controller->AttackTeam, *_controller->DefenderTeam);

    const auto opening = _controller->StartCombatSpine;
    opening->SetActive(true);
    co_await opening->PlayOnce(opening->Data(), "PGFX_403");
    opening->SetActive(false);
    // Started last, because the events of the simulation address fighters by index and need both
    // sides and the anchors in place.
    Velk::RoutineManager::Instance()->StartRoutineById(
        GetSystem<CombatSystem>()->UpdateCombat(GetModel<CombatModel>()->CurrentCombat), CombatRoutine);
}

void CombatView::RefreshMoveSlots(const CombatUpdateMoveSlotEvent& waits) {
    _controller->AttackTeam->RefreshMoveSlot(waits.AttackerTeam);
    _controller->DefenderTeam->RefreshMoveSlot(waits.DefenderTeam);
}

void CombatView::PlayCombatAction(const CombatDoActionEvent& action) {
    CombatTeamController& team = _controller->GetTeam(action.TeamIndex);
    team.GetFighter(action.CastIndex).PlayCast();
    // These records show at once and are left out of the running count, since this player shows
    // only the ends of buffs, which carry no pool value.
    ActionEffectPlayer(*_controller, {action.PlayInfos.begin(), action.PlayInfos.end()}).PlayToEnd();
    for (const SkillDamageInfo& skill : action.infos) {
        // Each skill gets the count as it stood before its own records. Starting from 0, skills
        // with 3 and 2 records get 0 and 3, so their records are numbered 1 to 3 and 4 to 5,
        // however their animations overlap.
        Detach(*_showing, PlaySkill(skill, &team, _showing->Records));
        _showing->Records += static_cast<int>(skill.PlayInfos.size());
    }
}

void CombatView::PlayCombatEffect(const CombatPlayEffectEvent& expiries) {
    EffectPlayer(*_controller, expiries.PlayInfos).PlayToEnd();
}

// The skill comes by value because the task waits for an asset and may outlast the event. Without
// a resource name there is no animation to time the records, so all of them show immediately.
Task<> CombatView::PlaySkill(SkillDamageInfo skillInfo, Handle<CombatTeamController> team,
                             int recordsBefore) {
    const auto& skill = Config().Skill.Get(skillInfo.SkillId);
    // Worked out before the records are moved into the player below. One damage record is enough
    // to put the animation on the opposing side; otherwise it plays on the caster's own.
    const bool strikes = std::ranges::any_of(skillInfo.PlayInfos, [](const IPlayInfo& record) {
        return std::holds_alternative<DamageInfo>(record);
    });
    // Shared, because the animation's callbacks go on using the player after this task has ended.
    const auto player = std::make_shared<SkillEffectPlayer>(*_controller, *team->OpponentTeam,
                                                            std::move(skillInfo.PlayInfos), recordsBefore);
    if (skill.ResName.empty()) {
        player->PlayToEnd();
        co_return;
    }
    player->PlayUntilDamageInfo(false);

    const auto style =
        SkillStyle::Of(skill, skillInfo.Star, team->GetFightObjectInfo(skillInfo.FromIndex)->skillIds);
    const auto data =
        co_await GetSystem<CombatSystem>()->LoadAssetAsync<SkeletonData>(skill.ResName + "_SkeletonData");
    const int actedOn = (strikes ? team->OpponentTeam : team)->Index;
    const auto animation = _controller->CombatEffectController->CreateSkillFx(actedOn, data, style.Skin);
    // Each "hit" releases the records up to and including the next blow. For heal, blow, buff,
    // blow, the heal has already shown before the animation, the first hit shows one blow, and the
    // second shows the buff and the other blow.
    animation->OnEvent.Add([player, hitSound = style.HitSound](const std::string& event) {
        if (event == "hit") {
            PlaySkillSound(hitSound);
            player->PlayUntilDamageInfo(true);
        } else if (event == "shake") {
            player->PlayShake();
        }
    });
    animation->Play(style.Animation, [player, animation] {
        // Shows whatever the hits have not released, such as records after the last blow, so that
        // the bars end on the skill's final values.
        player->PlayToEnd();
        animation->Object().Destroy();
    });
    PlaySkillSound(style.CastSound);
}

void CombatView::OnCombatResult(const CombatResultEvent& result) {
    // The delay is tied to the showing, so a screen closed in the meantime opens no result. The
    // flag has to be set before ApplySpeed, which reads it to return to normal speed.
    After(*_showing, ResultDelaySeconds, [this, result] {
        _showing->IsResultShown = true;
        ApplySpeed();
        _controller->MainViewRole->SetData();
        UI().OpenView<CombatResultView>({.Callback = {this, &CombatView::OnCombatFinish},
                                         .IsWin = result.isWin,
                                         .Items = result.Items,
                                         .Xp = result.Xp});
    });
}

void CombatView::WatchAd() {
    // While the double speed lasts no further video is offered, so its time cannot be stacked.
    if (!_controller->IsSpedUp()) {
        SDKHelper::OfferRewardAd({this, &CombatView::SetDoubleGoldArea});
    }
}

void CombatView::SetDoubleGoldArea() {
    // The end time is kept in the model, not in the screen, and so carries over to later battles.
    GetModel<CombatModel>()->SpeedUpEndTime =
        Velk::TimeUtil::LocalNow().AddMinutes(Config().Vertical.DoubleTime);
    ApplySpeed();
}

// A video may outlast the battle. What it grants then waits for the next one.
void CombatView::ApplySpeed() {
    // The controller's copy has to be renewed first, because IsSpedUp compares the clock with it.
    _controller->SpeedUpEndTime = GetModel<CombatModel>()->SpeedUpEndTime;
    const bool isFighting = _showing && !_showing->IsResultShown;
    App().SetTimeScale(isFighting && _controller->IsSpedUp() ? DoubleSpeed : 1);
}

} // namespace Qingya::View
