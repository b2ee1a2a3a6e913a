/*
 * Decides whether one achievement's conditions hold at the end of a life. OnExecute walks the
 * row's conditions in order, asks JudgeAnyEnd and then, for a completed life only,
 * JudgeCompletion, and stops at the first condition that fails. Both read the live models, so the
 * judgement must come before these are cleared for another life.
 */
#include "game/achievements/AchieveJudge.h"

#include "adventure/tribulation/DuJieModel.h"
#include "game/achievements/AchieveModel.h"
#include "game/difficulty/DifficultModel.h"
#include "game/partners/Partner.h"
#include "game/partners/PartnersModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/team/TeamModel.h"
#include "game/upgrades/HeavenMainModel.h"

#include <algorithm>

namespace Qingya::GameLogic {

bool AchieveJudge::OnExecute() {
    bool isMet = false;
    for (const auto& condition : _row.AchieveConType) {
        std::optional<bool> verdict = JudgeAnyEnd(*condition);
        if (!verdict.has_value() && _isPass) {
            verdict = JudgeCompletion(*condition);
        }
        // Without a verdict the last result stands. After a death, a seen plot followed by a
        // period condition counts as met, while a period condition alone leaves the initial false.
        isMet = verdict.value_or(isMet);
        if (!isMet) {
            break;
        }
    }
    return isMet;
}

std::optional<bool> AchieveJudge::JudgeAnyEnd(const cfg::Achieve::ConType& condition) const {
    using namespace cfg::Achieve;
    const auto wasSeen = [this](int plot) { return GetModel<AchieveModel>()->HasSeenPlot(plot); };
    if (const auto* lives = condition.As<ConTypeReincarnation>()) {
        return GetModel<HeavenMainModel>()->RecordLunHuiNUm >= lives->Num;
    }
    if (const auto* anyOf = condition.As<ConTypeTriggerPlot>()) {
        return std::ranges::any_of(anyOf->PlotId, wasSeen);
    }
    if (const auto* allOf = condition.As<ConTypeMTriggerPlot>()) {
        // With no plots listed this is true, whereas the any-of kind above is then false.
        return std::ranges::all_of(allOf->MplotId, wasSeen);
    }
    return std::nullopt;
}

std::optional<bool> AchieveJudge::JudgeCompletion(const cfg::Achieve::ConType& condition) const {
    using namespace cfg::Achieve;
    if (const auto* period = condition.As<ConTypePeriod>()) {
        // The level must match exactly, unlike the attribute and difficulty conditions below,
        // which set a minimum.
        return GetModel<DuJieModel>()->Level() == period->GamePeriod;
    }
    if (const auto* attr = condition.As<ConTypeAttrSingle>()) {
        const MainRole& character = GetModel<MainCharacterModel>()->MainRole();
        return character.GetFinalRoleAttrValue(attr->Type) >= static_cast<float>(attr->Value);
    }
    if (const auto* difficulty = condition.As<ConTypeLevelDifficulty>()) {
        return GetModel<DifficultModel>()->CurSelectDiff() >= difficulty->GameLevel;
    }
    if (const auto* bloodlines = condition.As<ConTypeXuemai>()) {
        return HasBloodlines(*bloodlines);
    }
    if (const auto* team = condition.As<ConTypeTeam>()) {
        // One is added to the members listed, so a TeamNum of 3 needs exactly two of them.
        return std::ssize(GetModel<TeamModel>()->Members()) + 1 == team->TeamNum;
    }
    if (const auto* bond = condition.As<ConTypePanter>()) {
        const auto partner = GetModel<PartnersModel>()->GetPartner(bond->PartnerId);
        return partner && partner->FavoriteLevel >= bond->Favorability;
    }
    return std::nullopt;
}

// Counts must match exactly: three held do not meet a wanted two. NU is also met when the number
// of different qualities equals the value. Failing that, a quality without an entry is not met,
// even when 0 is wanted.
bool AchieveJudge::HasBloodlines(const cfg::Achieve::ConTypeXuemai& wanted) const {
    const auto byQuality = GetModel<MainCharacterModel>()->GetDictByBloods();
    if (wanted.Type == cfg::TypeQuality::NU && std::ssize(byQuality) == wanted.Value) {
        return true;
    }
    const int* held = byQuality.Find(wanted.Type);
    return held && *held == wanted.Value;
}

} // namespace Qingya::GameLogic
