#pragma once

#include "adventure/combat/Events.h"
#include "views/adventure/combat/CombatViewController.h"
#include "views/common/GameView.h"

#include <memory>

namespace Qingya::View {

// Runs the current battle and replays what it reports, a little behind it, until the result is confirmed.
class CombatView final : public GameViewOf<CombatViewController> {
public:
    static constexpr Velk::UIViewInfoAttribute Info{"CombatView"};

private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    // A closed screen that is kept for the next battle hears nothing.
    template <class Event>
    void ListenWhileShown(void (CombatView::*handler)(const Event&));

    Task<> StartComBat();

    // Replaying.
    void RefreshMoveSlots(const CombatUpdateMoveSlotEvent& waits);
    void PlayCombatAction(const CombatDoActionEvent& action);
    void PlayCombatEffect(const CombatPlayEffectEvent& expiries);
    Task<> PlaySkill(SkillDamageInfo skillInfo, Handle<CombatTeamController> team, int recordsBefore);

    // Ending.
    void OnCombatResult(const CombatResultEvent& result);
    void OnCombatFinish() { Close(); }

    // Double speed, for a video.
    void WatchAd();
    void SetDoubleGoldArea();
    void ApplySpeed();

    // What belongs to one battle. It owns that battle's tasks, so that none reaches into the next.
    struct Showing : Tracked {
        int Records = 0;
        bool IsResultShown = false;
    };
    std::unique_ptr<Showing> _showing;
};

} // namespace Qingya::View
