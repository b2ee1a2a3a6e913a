#pragma once

#include "framework/ui/UIController.h"
#include "platform/core/DateTime.h"
#include "views/adventure/combat/CombatEffectController.h"
#include "views/home/role_panel/MainViewRole.h"

#include <map>

namespace Qingya::View {

// The combat screen's widgets, and the countdown of the double speed.
class CombatViewController final : public Velk::UIController {
public:
    Handle<CombatTeamController> AttackTeam = Bind("AttackTeam");
    Handle<CombatTeamController> DefenderTeam = Bind("DefenderTeam");
    Handle<View::CombatEffectController> CombatEffectController = Bind("Effects");
    Handle<View::MainViewRole> MainViewRole = Bind("RolePanel");
    Handle<SkeletonGraphic> StartCombatSpine = Bind("StartCombatSpine");
    Handle<Button> ButtonSpeedUp = Bind("BtnSpeedUp");
    Handle<Text> TextSpeedUpLeftTime = Bind("SpeedUpLeftTime");

    DateTime SpeedUpEndTime; // Local time.

    // Throws for an index that is neither side's.
    CombatTeamController& GetTeam(int teamIndex) const { return *_teamDic.at(teamIndex); }

    bool IsSpedUp() const;

private:
    void Awake() override;
    void Update() override;

    std::map<int, Handle<CombatTeamController>> _teamDic;
};

} // namespace Qingya::View
