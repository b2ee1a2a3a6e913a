#pragma once

#include "adventure/combat/Combat.h"

// Gives and takes buffs, and records it for the combat screen.
namespace Qingya::GameLogic::CombatBuff {

// A buff of the same id is replaced, not stacked. The records join those of the running skill.
void AddBuff(Combat& combat, FightObject& fighter, int id);

void RemoveBuff(FightObject& fighter, Buff buff, std::vector<IPlayInfo>& playInfos);

// Removes every buff that `isOver` picks, in the order in which they were added.
void RemoveBuffs(FightObject& fighter, std::vector<IPlayInfo>& playInfos, auto isOver) {
    for (std::size_t i = 0; i < fighter.buffs.size();) {
        if (isOver(fighter.buffs[i])) {
            RemoveBuff(fighter, fighter.buffs[i], playInfos);
        } else {
            ++i;
        }
    }
}

} // namespace Qingya::GameLogic::CombatBuff
