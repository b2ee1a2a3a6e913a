#include "game/afterlife/HeavenSystem.h"

#include "game/GameIds.h"
#include "game/afterlife/LifeReward.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/difficulty/DifficultModel.h"
#include "game/items/ItemHelper.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/upgrades/HeavenMainModel.h"
#include "game/world/WorldModel.h"
#include "platform/core/Numbers.h"

namespace Qingya::GameLogic {

namespace {

constexpr float BloodlineFactorOnDeath = 1.5F;

} // namespace

// A save that lacks its year reads as year 0, and has completed none either.
int HeavenSystem::YearsCompleted() const {
    return std::max(GetModel<WorldModel>()->Year() - 1, 0);
}

int HeavenSystem::CalZhenYuanNum() const {
    const float soul = BaseSoulReward(YearsCompleted(), GetModel<DifficultModel>()->CurSelectDiff());
    const bool isRaised = BloodHelper::GetZhenYuanShengTi(GetModel<MainCharacterModel>()->MainRole().Bloods);
    return ToInt(isRaised ? soul * BloodlineFactorOnDeath : soul);
}

int HeavenSystem::CalBloodStoneNum() const {
    const int stones = Config().DeadYearReward[YearsCompleted()].BloodStoneNum;
    const bool isRaised = BloodHelper::GetXueJingShengTi(GetModel<MainCharacterModel>()->MainRole().Bloods);
    return isRaised ? ToInt(static_cast<float>(stones) * BloodlineFactorOnDeath) : stones;
}

void HeavenSystem::RecordData(int num) {
    ItemHelper::AddItemByFlag(ItemFlag::BloodStone, CalBloodStoneNum());
    ItemHelper::AddItemByFlag(ItemFlag::Soul, num * CalZhenYuanNum());
}

void HeavenSystem::CalLunHuiNum() {
    auto& upgrades = *GetModel<HeavenMainModel>();
    ++upgrades.RecordLunHuiNUm;
    upgrades.SaveData();
}

} // namespace Qingya::GameLogic
