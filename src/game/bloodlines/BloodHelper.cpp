#include "game/bloodlines/BloodHelper.h"

#include "config/ConfigManager.h"
#include "game/roles/Role.h"

namespace Qingya::GameLogic::BloodHelper {
namespace {

constexpr int ZhenWuXianTiMovePoints = 30;

} // namespace

int GetDungeonAddMovePoint(const Bloods& bloods) {
    return HasZhenWuXianTi(bloods) ? ZhenWuXianTiMovePoints : 0;
}

std::string GetKey(int id) {
    return "Blood" + std::to_string(id);
}

void AddBonus(Role& role, int id, int times) {
    const auto* row = Config().Blood.GetOrDefault(id);
    if (row && Has(role.Bloods, id)) {
        role.AddValues(row->BloodAttr, GetKey(id), static_cast<float>(times));
    }
}

void ClearBonus(Role& role, int id) {
    if (Has(role.Bloods, id)) {
        role.ResetValue(GetKey(id));
    }
}

void ReplaceBonus(Role& role, int id, int times) {
    ClearBonus(role, id);
    AddBonus(role, id, times);
}

} // namespace Qingya::GameLogic::BloodHelper
