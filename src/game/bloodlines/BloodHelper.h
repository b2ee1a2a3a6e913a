#pragma once

#include "game/GameIds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

class Role;

// Tells whether a character's bloodlines hold one of the special ones, whose effects BloodIds lists.
namespace BloodHelper {

using namespace BloodIds;
using Bloods = std::vector<int>;

inline bool Has(const Bloods& bloods, int id) {
    return std::ranges::find(bloods, id) != bloods.end();
}

// clang-format off
inline bool GetXueJingShengTi(const Bloods& bloods)  { return Has(bloods, XueJingShengTi); }
inline bool GetZhenYuanShengTi(const Bloods& bloods) { return Has(bloods, ZhenYuanShengTi); }
inline bool GetBenYuanShengTi(const Bloods& bloods)  { return Has(bloods, BenYuanShengTi); }
inline bool GetTianShaZhiTi(const Bloods& bloods)    { return Has(bloods, TianShaZhiTi); }
inline bool HasQiXueShengTi(const Bloods& bloods)    { return Has(bloods, QiXueShengTi); }
inline bool HasBuSiMingWangTi(const Bloods& bloods)  { return Has(bloods, BuSiMingWangTi); }
inline bool GetHuangGuShengTi(const Bloods& bloods)  { return Has(bloods, HuangGuShengTi); }
inline bool GetWuShiShenTi(const Bloods& bloods)     { return Has(bloods, WuShiShengTi); }
inline bool HasZhenWuXianTi(const Bloods& bloods)    { return Has(bloods, ZhenWuXianTi); }
inline bool GetJiuTianLeiJieTi(const Bloods& bloods) { return Has(bloods, JiuTianLeiJieTi); }
inline bool HasShiXueMoTi(const Bloods& bloods)      { return Has(bloods, ShiXueMoTi); }
inline bool HasShenWangTi(const Bloods& bloods)      { return Has(bloods, ShenWangTi); }
// clang-format on

// The extra move points that the bloodlines give in a dungeon.
int GetDungeonAddMovePoint(const Bloods& bloods);

// The source key under which a special bloodline books its bonus.
std::string GetKey(int id);

// The bonus of a special bloodline is its row's attributes, `times` times over. These do nothing to a role
// without that bloodline.
void AddBonus(Role& role, int id, int times = 1);
void ClearBonus(Role& role, int id);
void ReplaceBonus(Role& role, int id, int times);

} // namespace BloodHelper
} // namespace Qingya::GameLogic
