/*
 * Introduces the two sides to each other, makes them findable by team index, and redraws the
 * remaining time of the double speed on every update.
 */
#include "views/adventure/combat/CombatViewController.h"

#include "framework/utils/TimeUtil.h"
#include "platform/core/Application.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace Qingya::View {

void CombatViewController::Awake() {
    // The two sides need different indices, since the map keeps only one entry for each.
    _teamDic = {{AttackTeam->Index, AttackTeam}, {DefenderTeam->Index, DefenderTeam}};
    AttackTeam->OpponentTeam = DefenderTeam;
    DefenderTeam->OpponentTeam = AttackTeam;
}

bool CombatViewController::IsSpedUp() const {
    return Velk::TimeUtil::LocalNow() < SpeedUpEndTime;
}

void CombatViewController::Update() {
    int seconds = 0;
    if (IsSpedUp()) {
        seconds = ToInt((SpeedUpEndTime - Velk::TimeUtil::LocalNow()).TotalSeconds());
    } else {
        // Ends the double speed once its time has run out during a battle. The text then stays at
        // 00:00, while 125 seconds left would read 02:05.
        App().SetTimeScale(1);
    }
    TextSpeedUpLeftTime->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

} // namespace Qingya::View
