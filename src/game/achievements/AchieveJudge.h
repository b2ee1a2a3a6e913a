#pragma once

#include "config/achievement/Achievements.h"
#include "framework/architecture/Roles.h"

#include <optional>

namespace Qingya::GameLogic {

// Has the life that just ended met an achievement's conditions?
//
// After a death only its stories and the reincarnation count are judged. Any other condition then takes the
// verdict of the one before it, and fails if it comes first. An achievement without conditions is never met.
class AchieveJudge final : public Velk::AbstractQuery<bool> {
public:
    AchieveJudge(const cfg::Achievement::AchievementCfg& row, bool isPass) : _row(row), _isPass(isPass) {}

private:
    bool OnExecute() override;

    // Each gives no verdict on a kind of condition that is not its own.
    std::optional<bool> JudgeAnyEnd(const cfg::Achieve::ConType& condition) const;
    std::optional<bool> JudgeCompletion(const cfg::Achieve::ConType& condition) const;
    bool HasBloodlines(const cfg::Achieve::ConTypeXuemai& wanted) const;

    const cfg::Achievement::AchievementCfg& _row;
    bool _isPass;
};

} // namespace Qingya::GameLogic
