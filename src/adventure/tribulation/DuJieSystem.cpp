/*
 * Runs an attempt from payment to reward or loss, and keeps the red dot in step with whether one
 * may be made. EnterDuJie resets the counters; each strike then goes through SetDuJieAreaAndPos,
 * StartDuJie, which judges and counts it, and DealWithDuJieStatus, which announces the outcome as
 * an event. The level and the areas live in DuJieModel, the strike count and the hits by area
 * here. Cost, loss and number of strikes come from the row above the current level, so they shift
 * as soon as UpLevel has run.
 */
#include "adventure/tribulation/DuJieSystem.h"

#include "adventure/tribulation/DuJieModel.h"
#include "adventure/tribulation/Events.h"
#include "config/ConfigManager.h"
#include "game/attributes/AttrSource.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/helpers/RedDotHelper.h"
#include "game/resources/ResModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/world/WorldModel.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Qingya::GameLogic {
namespace {

using cfg::ThunderAreaType;
using cfg::Role::AttrType;

constexpr int FirstRedDotYear = 4;
constexpr float SpecialBloodGoldFactor = 1.5F;
constexpr float AdGoldFactor = 2;

} // namespace

void DuJieSystem::OnInit() {
    RegisterEvent<DuJieCheckEvent>([this](const DuJieCheckEvent&) { CheckAndSendDuJieRedDot(); });
}

void DuJieSystem::CreateNewWorld(const CreateCfg&) {
    // The years of the new life have the same numbers as those of the last.
    IsDuJieFail = false;
    CurrYear = 0;
    RedDotHelper::CancelDuJieRedDot();
    ReCoverRegister();
}

void DuJieSystem::NextYear() {
    SendEvent<DuJieCheckEvent>();
}

void DuJieSystem::ReCoverRegister() {
    // Energy is one of the conditions of an attempt, so a change of it leads to the same check as
    // a new year.
    GetModel<ResModel>()->EnergyChangeRegister([this] { SendEvent<DuJieCheckEvent>(); });
}

MainRole& DuJieSystem::Cultivator() {
    return GetModel<MainCharacterModel>()->MainRole();
}

const cfg::DuJie::LevelCfg* DuJieSystem::GetCurrLevelCfg() {
    return Config().Level.GetOrDefault(GetModel<DuJieModel>()->Level());
}

const cfg::DuJie::LevelCfg* DuJieSystem::GetCurrDuJieLevelCfg() {
    return Config().Level.GetOrDefault(GetModel<DuJieModel>()->Level() + 1);
}

// Returns a reference, so the row must exist. Where the table may have ended, test
// GetCurrDuJieLevelCfg or GetCurrentNeedAttrSum first.
const cfg::DuJie::LevelCfg& DuJieSystem::AttemptedLevel() {
    return Config().Level.Get(GetModel<DuJieModel>()->Level() + 1);
}

float DuJieSystem::GetMainRoleAttrSum() {
    const MainRole& role = Cultivator();
    return role.GetFinalRoleAttrValue(AttrType::LD) + role.GetFinalRoleAttrValue(AttrType::GG) +
           role.GetFinalRoleAttrValue(AttrType::QX);
}

std::optional<int> DuJieSystem::GetCurrentNeedAttrSum() {
    const auto* level = GetCurrDuJieLevelCfg();
    return level ? std::optional(level->NeedAttr) : std::nullopt;
}

bool DuJieSystem::AttrIsEnought() {
    const auto need = GetCurrentNeedAttrSum();
    return need && GetMainRoleAttrSum() > static_cast<float>(*need);
}

bool DuJieSystem::EnergyIsEnough() {
    return GetModel<ResModel>()->Energy.Value >= AttemptedLevel().CostEnergy;
}

bool DuJieSystem::IsHaveSpecialBlood() {
    return BloodHelper::GetJiuTianLeiJieTi(Cultivator().Bloods);
}

bool DuJieSystem::IsReachUpLimit() {
    const auto* model = GetModel<DuJieModel>();
    // With a cap of 6, the limit is level 6, or level 7 with the bloodline.
    return model->Level() == model->MaxLevel() + (IsHaveSpecialBlood() ? 1 : 0);
}

bool DuJieSystem::IsMeetDuJieCondition() {
    const auto need = GetCurrentNeedAttrSum();
    // The missing requirement is tested first, because EnergyIsEnough reads the same row without a
    // null check.
    if (!need || GetMainRoleAttrSum() < static_cast<float>(*need) || !EnergyIsEnough()) {
        return false;
    }
    // This query also writes state. The check before an attempt notes the year, so a failure in
    // year 5 still blocks later checks in year 5, and the first check to get here in year 6 clears
    // it.
    if (const int year = GetModel<WorldModel>()->Year(); year != CurrYear) {
        CurrYear = year;
        IsDuJieFail = false;
    }
    return !IsDuJieFail;
}

void DuJieSystem::CheckAndSendDuJieRedDot() {
    if (IsMeetDuJieCondition() && !IsReachUpLimit() && GetModel<WorldModel>()->Year() >= FirstRedDotYear) {
        RedDotHelper::CheckAndSentDuJieRedDot();
    } else {
        RedDotHelper::CancelDuJieRedDot();
    }
}

void DuJieSystem::EnterDuJie() {
    IsWatchAd = false;
    DoCost();
    ClearThunderNumAndArea();
    // UpLevel uses this value when the attempt succeeds, so it has to be set before the last
    // strike.
    GetModel<DuJieModel>()->SetSpecialBloodAdd(IsHaveSpecialBlood() ? 1 : 0);
    SendEvent<EnterDuJieViewEvent>();
}

void DuJieSystem::DoCost() {
    // The cost is that of the level attempted, so it must be taken before success raises the
    // level.
    GetModel<ResModel>()->Energy.AddValue(-AttemptedLevel().CostEnergy);
}

void DuJieSystem::ClearThunderNumAndArea() {
    ThunderNum = 0;
    _thunderArea.clear();
    _hasSucceeded = false;
}

void DuJieSystem::SetDuJieAreaAndPos(float /*trackWidth*/) {
    // An ad can end after the last strike has fallen.
    if (_hasSucceeded || IsDuJieCompleted()) {
        return;
    }
    // Rows count from 1: with no strike survived yet, row 1 is laid out. After a miss the count
    // stands still, so the same row would be used again.
    const auto& strike = Config().TianJie.Get(ThunderNum + 1);
    auto* model = GetModel<DuJieModel>();
    model->SetBlueArea(static_cast<float>(strike.NormalAreaWidth));
    // The factors multiply: a perfect width of 10 becomes 15 with the bloodline, 20 with the ad
    // and 30 with both.
    model->SetGoldArea(static_cast<float>(strike.PerfectAreaWidth) *
                       (IsHaveSpecialBlood() ? SpecialBloodGoldFactor : 1) * (IsWatchAd ? AdGoldFactor : 1));
    model->SetAreaPos();
}

void DuJieSystem::DoubleGoldArea(float trackWidth) {
    // Set before the layout, which reads it. It stays set until the next EnterDuJie, so later
    // strikes of the attempt are widened too. The current strike is laid out afresh, which moves
    // both areas.
    IsWatchAd = true;
    SetDuJieAreaAndPos(trackWidth);
}

ThunderAreaType DuJieSystem::StartDuJie(float pos, float area) {
    const DuJieArea cursor{.width = area, .MiddlePos = pos};
    const auto* model = GetModel<DuJieModel>();
    // Gold is tested first, so a cursor that touches both areas counts as gold. A cursor at 50
    // with a width of 4 covers 48 to 52 and still hits a gold area that begins at 52.
    const bool isPerfect = cursor.Overlaps(model->GoldArea());
    if (!isPerfect && !cursor.Overlaps(model->BlueArea())) {
        // A miss changes no counter, which leaves the strike open for Resurrection to count.
        return ThunderAreaType::None;
    }
    const ThunderAreaType type = isPerfect ? ThunderAreaType::Gold : ThunderAreaType::Blue;
    SurviveStrike(type);
    return type;
}

void DuJieSystem::AddAttr(ThunderAreaType type) {
    ++_thunderArea[type];
}

void DuJieSystem::SurviveStrike(ThunderAreaType type) {
    AddAttr(type);
    ++ThunderNum;
}

void DuJieSystem::DealWithDuJieStatus(ThunderAreaType type) {
    // StartDuJie has already counted the strike. If three are needed, the third hit makes the
    // count 3 and ends the attempt here, while a miss leaves it at 2 or less and falls through to
    // the type.
    if (IsDuJieCompleted()) {
        DuJieSuccess();
    } else if (IsEnterNextDuJie(type)) {
        SendEvent<ContinueDuJieEvent>();
    } else {
        SendEvent<FailDuJieEvent>();
        CheckAndSendDuJieRedDot();
    }
}

void DuJieSystem::Resurrection() {
    // Counts the strike that StartDuJie left uncounted, as gold, so it also earns the perfect
    // reward. If it was the last one, success follows at once, without a pass through
    // DealWithDuJieStatus.
    SurviveStrike(ThunderAreaType::Gold);
    SendEvent<ResurrectionEvent>();
    if (IsDuJieCompleted()) {
        DuJieSuccess();
    }
}

int DuJieSystem::GetThunderNum() {
    return AttemptedLevel().TianJieNum;
}

bool DuJieSystem::IsDuJieCompleted() {
    return ThunderNum >= GetThunderNum();
}

void DuJieSystem::DuJieSuccess() {
    _hasSucceeded = true;
    CheckAndSendDuJieRedDot();
    // Must precede the rewards, which are read from the row of the level then held: an attempt
    // made at level 2 pays by row 3.
    GetModel<DuJieModel>()->UpLevel();
    SetSuccDuJieReward();
    SendEvent<SuccDuJieEvent>();
}

void DuJieSystem::SetSuccDuJieReward() {
    for (const auto& [type, amount] : GetAttrRewads()) {
        Cultivator().AddValue(type, static_cast<float>(amount), AttrSource::Origin, true);
    }
    const auto& reached = Config().Level.Get(GetModel<DuJieModel>()->Level());
    GetModel<ResModel>()->Energy.AddMaxValue(reached.AddEnergyUpLimit);
}

DuJieSystem::AttrAmounts DuJieSystem::GetAttrRewads() {
    AttrAmounts rewards;
    const auto addForHits = [&](ThunderAreaType area, const auto& perHit) {
        if (_thunderArea.Contains(area)) {
            for (const auto& reward : perHit) {
                // Both areas add into one entry per attribute: three blue hits at 5 and two gold
                // hits at 8 give 15 + 16 = 31.
                rewards[reward.Type] += reward.Value * _thunderArea.At(area);
            }
        }
    };
    const auto& reached = Config().Level.Get(GetModel<DuJieModel>()->Level());
    addForHits(ThunderAreaType::Blue, reached.BasicRewards);
    addForHits(ThunderAreaType::Gold, reached.PerfectRewards);
    return rewards;
}

void DuJieSystem::SetDuJieFailStatus(bool hasFailed) {
    // Blocks further attempts until IsMeetDuJieCondition meets a new year. Each call also takes
    // the loss once more, so call it once per failure.
    IsDuJieFail = hasFailed;
    SetFailDuJieDamage();
}

void DuJieSystem::SetFailDuJieDamage() {
    MainRole& role = Cultivator();
    for (const auto& [type, amount] : GetAttrDamage()) {
        // Set, not added: an added contribution stops at 0.
        if (const CommonAttr* attr = role.GetRoleAttr(type)) {
            // Losses of repeated failures add up: a contribution of -10 and a loss of 15 give -25.
            // Attributes that the role lacks are skipped.
            role.SetValue(type, attr->Contribution(AttrSource::DuJie) - static_cast<float>(amount),
                          AttrSource::DuJie, true);
        }
    }
}

DuJieSystem::AttrAmounts DuJieSystem::GetAttrDamage() {
    const auto& level = AttemptedLevel();
    AttrAmounts losses;
    for (const auto& loss : level.FailSubAttr) {
        if (losses.Contains(loss.Type)) {
            // SetFailDuJieDamage builds the whole map before it changes the role, so a bad row
            // throws with no attribute reduced.
            throw std::invalid_argument(fmt::format("Tribulation level {} lists a loss twice", level.ID));
        }
        losses[loss.Type] = loss.Value;
    }
    return losses;
}

} // namespace Qingya::GameLogic
