/*
 * Refills energy and pays out stones when a year begins; the yearly stones go through AddStone, so
 * its bonus applies to them too.
 */
#include "game/resources/ResSystem.h"

#include "config/ConfigManager.h"
#include "game/resources/ResModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/treasures/TreasureSystem.h"
#include "platform/core/Numbers.h"

namespace Qingya::GameLogic {
namespace {

constexpr float LongFengHuanStoneFactor = 1.2F;

} // namespace

void ResSystem::NextYear() {
    GetModel<ResModel>()->Energy.ResetValue();

    const float prestige = GetModel<MainCharacterModel>()->MainRole().GetFinalRoleAttrValue(AttrType::WW);
    // Prestige counts twice: a base of 100 and prestige 30 give 160 before any bonus.
    AddStone(SaturatingAdd(Config().Vertical.YearAddStone, ToInt(prestige + prestige)));
}

int ResSystem::AddStone(int amount) {
    if (GetSystem<TreasureSystem>()->HasLongFengHuan()) {
        amount = ToInt(static_cast<float>(amount) * LongFengHuanStoneFactor);
    }
    GetModel<ResModel>()->Stone.AddValue(amount);
    // Answers what was really added, so 100 becomes 120 with the bonus.
    return amount;
}

} // namespace Qingya::GameLogic
