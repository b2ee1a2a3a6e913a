#include "game/afterlife/FinishSystem.h"

#include "game/GameIds.h"
#include "game/afterlife/LifeReward.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/difficulty/DifficultModel.h"
#include "game/items/ItemHelper.h"
#include "game/roles/MainCharacterModel.h"
#include "game/roles/MainRole.h"
#include "game/world/WorldModel.h"
#include "platform/core/Numbers.h"

namespace Qingya::GameLogic {

namespace {

constexpr int BloodlineFactorOnFinish = 2;
constexpr int AdFactorOnFinish = 3;

} // namespace

int FinishSystem::GetZhengYuan() const {
    float soul = BaseSoulReward(GetModel<WorldModel>()->Year(), GetModel<DifficultModel>()->CurSelectDiff());
    if (BloodHelper::GetZhenYuanShengTi(GetModel<MainCharacterModel>()->MainRole().Bloods)) {
        soul *= BloodlineFactorOnFinish;
    }
    return ToInt(_isWatchAd ? soul * AdFactorOnFinish : soul);
}

int FinishSystem::GetBloodStone() const {
    const int stones = Config().DeadYearReward[GetModel<WorldModel>()->Year()].BloodStoneNum;
    const bool isRaised = BloodHelper::GetXueJingShengTi(GetModel<MainCharacterModel>()->MainRole().Bloods);
    return isRaised ? stones * BloodlineFactorOnFinish : stones;
}

void FinishSystem::DoReward() {
    ItemHelper::AddItemByFlag(ItemFlag::Soul, GetZhengYuan());
    ItemHelper::AddItemByFlag(ItemFlag::BloodStone, GetBloodStone());
}

} // namespace Qingya::GameLogic
