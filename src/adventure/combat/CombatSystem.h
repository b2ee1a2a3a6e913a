#pragma once

#include "adventure/combat/Combat.h"
#include "framework/architecture/Roles.h"
#include "framework/manager/ResManager.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Qingya::GameLogic {

class Role;

// The characters who go into a dungeon, by team position. They act in the order in which they were added.
using Party = OrderedMap<int, std::shared_ptr<Role>>;

// The sum of the characters' final values of an attribute.
float SumOverParty(const Party& party, cfg::Role::AttrType type);

// The automatic battle. Every fighter waits its own interval and then uses all of its skills, until the
// health of one side is gone. The player only watches.
class CombatSystem final : public Velk::AbstractSystem {
public:
    // Makes the current battle. `defenders` are monster ids by slot, 0 for an empty one, and `attrGrow`
    // scales them on top of the difficulty. The party fights with the given pools, which change in place.
    void CreateNewCombat(const Party& attackers, const std::vector<int>& defenders,
                         std::shared_ptr<MaxValueRes> hp, std::shared_ptr<MaxValueRes> shield, int dungeonId,
                         int dungeonIndex, FighterType fighterType, TeamClass teamClass, float attrGrow);

    CombatInfo GetCurrentCombatInfo();

    // Fights the battle on the game clock, one step a frame.
    Task<> UpdateCombat(std::shared_ptr<Combat> combat);

    // Brings the battle up to the game time `now`: buffs age, fighters wait, and those who are ready act.
    // Once it is decided, sends CombatEndEvent instead and answers false. Waiting allocates nothing.
    bool Step(Combat& combat, float now);

    // An active skill starts afresh and gets a record of its own; a passive one joins the running skill.
    static void ProcessActiveSkill(Combat& combat, FightObject& fighter, CombatSkill skill);
    static void ProcessPassiveSkill(Combat& combat, FightObject& fighter, const CombatSkill& skill);

    // Loads an asset that stays until the dungeon run ends.
    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(const std::string& key) {
        RememberAsset(key);
        return Velk::ResManager::LoadAssetAsync<T>(key);
    }

private:
    void OnInit() override;

    // Building a battle.
    CombatTeam MakePartyTeam(const Party& party);
    CombatTeam MakeMonsterTeam(const std::vector<int>& monsterIds, FighterType fighterType, float attrGrow);
    FightObject ToFightObjets(int position, const Role& role, int teamIndex);

    // The parts of a step.
    void HandleBuffTime(Combat& combat, float elapsed);
    void UpdateObjectWaitTime(Combat& combat, float elapsed);
    void DoAction(Combat& combat);
    void DoAction(Combat& combat, FightObject& fighter);

    void RememberAsset(const std::string& key);
    void ReleaseCachedAsset();
};

} // namespace Qingya::GameLogic
