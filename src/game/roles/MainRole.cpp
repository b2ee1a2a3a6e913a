/*
 * Adds level, experience and two multipliers to Role. The multipliers are worked out anew on every
 * read of a final value, from the treasures and stones of the attached models, so neither is
 * stored or saved.
 */
#include "game/roles/MainRole.h"

#include "config/ConfigManager.h"
#include "game/achievements/AchieveModel.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/resources/ResModel.h"
#include "game/start/DravArchitecture.h"
#include "game/treasures/TreasuresModel.h"

namespace Qingya::GameLogic {
namespace {

// ShenWangTi turns every full thousand stones into one per cent of attack.
constexpr int StonesPerAttackStep = 1000;
constexpr float AttackPerStep = 0.01F;

} // namespace

MainRole::MainRole(const MainRoleData& data)
    : Role(data, XinFaIds::Initial), Level(data.Level), Xp(data.Xp) {}

MainRoleData MainRole::ToData() const {
    return {Role::ToData(), Level, Xp};
}

void MainRole::Attach(const TreasuresModel& treasuresModel, const ResModel& resModel) {
    // Borrowed pointers: both models must outlive the character.
    _treasuresModel = &treasuresModel;
    _resModel = &resModel;
}

float MainRole::GetFinalRoleAttrValue(AttrType type) const {
    // The two bonuses are added before multiplying: 0.10 and 0.05 give a factor of 1.15.
    return Role::GetFinalRoleAttrValue(type) * (1 + (TreasureBonus(type) + WealthBonus(type)));
}

int MainRole::GetNexLvXp() const {
    const auto& levels = Config().MainRoleUpXp;
    // With ten rows, level 9 reads row 10 and level 10 has no next level.
    return Level < std::ssize(levels.DataList()) ? levels.Get(Level + 1).Xp : NoMoreXp;
}

std::string MainRole::GetIcon() const {
    return GetModel<AchieveModel>()->CurrShowHeadPortrait;
}

Velk::IArchitecture& MainRole::GetArchitecture() const {
    return DravArchitecture::Interface();
}

float MainRole::TreasureBonus(AttrType type) const {
    const CommonAttr* attr = GetRoleAttr(type);
    if (!attr || !_treasuresModel) {
        return 0;
    }
    const auto* derived = dynamic_cast<const AttrBaseAttr*>(attr);

    float sum = 0;
    for (const Treasure& treasure : _treasuresModel->GetTreasures()) {
        const auto& special = treasure.GetTreasureCfg().SpecialAttr;
        // A usable entry is exactly a pair: the condition first, then the bonus.
        if (special.size() != 2) {
            continue;
        }
        const auto& condition = special[0];
        const auto& bonus = special[1];
        const bool concerned =
            bonus.Type == attr->Cfg().BitKey || (derived && derived->BaseAttrKey() == condition.Type);
        // The condition reads the value from Attrs, because asking for the final value here would
        // call this method again.
        if (concerned && Attrs.GetRoleAttrValue(condition.Type) >= condition.Value) {
            sum += bonus.Value;
        }
    }
    return sum;
}

float MainRole::WealthBonus(AttrType type) const {
    if (type != AttrType::ATTK || !_resModel || !BloodHelper::HasShenWangTi(Bloods)) {
        return 0;
    }
    // Integer division drops the started thousand: 2999 stones make 2 steps, a bonus of 0.02.
    const int steps = _resModel->Stone.Value / StonesPerAttackStep;
    return static_cast<float>(steps) * AttackPerStep;
}

} // namespace Qingya::GameLogic
