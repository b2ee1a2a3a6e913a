/*
 * Changes a fighter's list of buffs and appends a play record for each change, in the order of the
 * changes. AddBuff first removes a held buff of the same id, then adds the new one under a fresh
 * index, so the removal is recorded before the addition.
 */
#include "adventure/combat/CombatBuff.h"

#include "config/ConfigManager.h"

namespace Qingya::GameLogic::CombatBuff {

void AddBuff(Combat& combat, FightObject& fighter, int id) {
    const auto& row = Config().Buff.Get(id);
    auto& playInfos = combat.skillContext.playInfos;
    RemoveBuffs(fighter, playInfos, [id](const Buff& held) { return held.Id == id; });

    const int index = combat.NextIndex();
    fighter.buffs.push_back({.Attrs = row.AddAttrs,
                             .CtrlType = row.CtrlType,
                             .Id = id,
                             .Index = index,
                             .LeftTime = row.LeftTime});
    playInfos.emplace_back(AddBuffInfo{.buffId = id,
                                       .buffIndex = index,
                                       .LeftTime = row.LeftTime,
                                       .TargetIndex = fighter.Index,
                                       .TargetTeamIndex = fighter.TeamIndex});
}

// `buff` has to be a copy: RemoveBuffs passes an element of `fighter.buffs`, which the erase
// overwrites or destroys before the record reads its id and index.
void RemoveBuff(FightObject& fighter, Buff buff, std::vector<IPlayInfo>& playInfos) {
    std::erase_if(fighter.buffs, [&](const Buff& held) { return held.Index == buff.Index; });
    playInfos.emplace_back(RemoveBuffInfo{.buffId = buff.Id,
                                          .buffIndex = buff.Index,
                                          .TargetIndex = fighter.Index,
                                          .TargetTeamIndex = fighter.TeamIndex});
}

} // namespace Qingya::GameLogic::CombatBuff
