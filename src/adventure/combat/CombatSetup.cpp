// How CombatSystem turns characters and monster rows into a battle.

#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "adventure/combat/CombatUtil.h"
#include "config/ConfigManager.h"
#include "game/bloodlines/BloodHelper.h"
#include "game/partners/Partner.h"
#include "game/roles/MainRole.h"
#include "game/techniques/SkillSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "game/world/WorldModel.h"
#include "platform/core/Application.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace Qingya::GameLogic {
namespace {

// The part of a pool's maximum that one revive gives back, for health and for shield. With a
// maximum of 500 health it restores 200.
constexpr float ReviveShare = 0.4F;

// Techniques that ToCombatSkill turns away are dropped silently, so callers can pass whole skill
// lists without sorting them first.
void AddIfCombatSkill(FightObject& fighter, const Skill& skill) {
    if (const auto combatSkill = CombatUtil::ToCombatSkill(skill)) {
        fighter.skills.push_back(*combatSkill);
    }
}

// What treasures, bloodlines and heart methods lend is always at one star.
void LendSkills(FightObject& fighter, const std::vector<int>& skillIds) {
    for (const int id : skillIds) {
        AddIfCombatSkill(fighter, Skill(id, 1));
    }
}

// The runtime class decides, not a field of the role. Any role that is neither kind throws, which
// stops the battle from being built.
FighterType FighterTypeOf(const Role& role) {
    if (dynamic_cast<const MainRole*>(&role)) {
        return FighterType::MainRole;
    }
    if (dynamic_cast<const Partner*>(&role)) {
        return FighterType::Partner;
    }
    throw std::invalid_argument("Only the main character and partners can fight");
}

// A monster takes its speed and its only skill from its XinFa row, and the rest from its own row.
// The slot becomes Index, by which events name the fighter.
FightObject MakeMonster(const cfg::Monsters::MonsterCfg& row, int slot, FighterType type, float scale) {
    const auto& xinFa = Config().XinFa.Get(row.XinFa);
    FightObject monster{.FighterType = type,
                        .Icon = row.Icon,
                        .Index = slot,
                        .Name = row.Name,
                        .Speed = xinFa.Speed,
                        .TeamIndex = CombatTeam::DefenderIndex,
                        .XinFa = row.XinFa};
    for (const AttrType attr : CombatModel::CombatAttrTypes) {
        // Every combat attribute gets an entry, 0 where the row does not list it. If a type is
        // listed twice, the first one counts.
        const auto listed = std::ranges::find(row.Attrs, attr, &cfg::Role::AttrPair::Type);
        monster.attrs[attr] = listed != row.Attrs.end() ? listed->Value : 0;
    }
    // Only attack, shield and maximum health grow with the scale. This must follow the copy above,
    // which would overwrite the scaled values.
    for (const AttrType attr : {AttrType::ATTK, AttrType::SHIELD, AttrType::MAXHP}) {
        monster.attrs[attr] *= scale;
    }
    LendSkills(monster, {xinFa.DefaultSkill});
    return monster;
}

std::shared_ptr<MaxValueRes> PoolOf(const std::vector<FightObject>& fighters, AttrType type) {
    float sum = 0;
    for (const FightObject& fighter : fighters) {
        sum += fighter.attrs[type];
    }
    return std::make_shared<MaxValueRes>(ToInt(sum));
}

} // namespace

// The battle team and the run's pool maxima both come from this sum. An empty party gives 0.
float SumOverParty(const Party& party, AttrType type) {
    float sum = 0;
    for (const auto& [position, role] : party) {
        sum += role->GetFinalRoleAttrValue(type);
    }
    return sum;
}

// The battle becomes current only in the last line, so an exception while building leaves the
// previous one in place.
void CombatSystem::CreateNewCombat(const Party& attackers, const std::vector<int>& defenders,
                                   std::shared_ptr<MaxValueRes> hp, std::shared_ptr<MaxValueRes> shield,
                                   int dungeonId, int dungeonIndex, FighterType fighterType,
                                   TeamClass teamClass, float attrGrow) {
    auto combat = std::make_shared<Combat>();
    combat->Attacker = MakePartyTeam(attackers);
    // The pools are shared with the caller, not copied, so damage taken in battle is still there
    // after it.
    combat->Attacker.Hp = std::move(hp);
    combat->Attacker.Shield = std::move(shield);
    combat->Defender = MakeMonsterTeam(defenders, fighterType, attrGrow);
    combat->Defender.TeamClass = teamClass;
    combat->dungeonId = dungeonId;
    combat->dungeonIndex = dungeonIndex;
    // The first step measures its elapsed time from here. Without this, fighters would be credited
    // with waiting from before the battle.
    combat->time = static_cast<float>(App().Time().Now);
    GetModel<CombatModel>()->CurrentCombat = std::move(combat);
}

// Hp and Shield are not set here. CreateNewCombat has to supply them before anything reads the
// team's pools.
CombatTeam CombatSystem::MakePartyTeam(const Party& party) {
    CombatTeam team{.DamageReduce = SumOverParty(party, AttrType::DAMAGEREDUCE),
                    .ShieldRecoverP = SumOverParty(party, AttrType::SHIELDRECOVERP),
                    .HpRecoverP = SumOverParty(party, AttrType::HPRECOVERP),
                    .Index = CombatTeam::AttackerIndex};
    for (const auto& [position, role] : party) {
        team.FightObjectList.push_back(ToFightObjets(position, *role, team.Index));
        // Each member with the bloodline adds an entry of its own, and the treasure below adds one
        // more. Two such members and the treasure allow three revives.
        if (BloodHelper::HasBuSiMingWangTi(role->Bloods)) {
            team.RevivePercents.push_back(ReviveShare);
        }
    }
    if (GetSystem<TreasureSystem>()->HasYinSiJia()) {
        team.RevivePercents.push_back(ReviveShare);
    }
    return team;
}

CombatTeam CombatSystem::MakeMonsterTeam(const std::vector<int>& monsterIds, FighterType fighterType,
                                         float attrGrow) {
    const auto& difficulty = Config().Difficult.Get(GetModel<WorldModel>()->Difficult());
    // The growth is added to the difficulty's percentage, not multiplied by it: an EnemyAttr of 20
    // with an attrGrow of 1.5 gives 1.7. The cast keeps the division from losing its fraction.
    const float scale = static_cast<float>(difficulty.EnemyAttr) / 100 + attrGrow;

    CombatTeam team{.Index = CombatTeam::DefenderIndex};
    for (int slot = 0; const int id : monsterIds) {
        // Empty slots are skipped but still counted, so the ids {0, 7, 0} make one monster with
        // slot 1, not slot 0.
        if (id > 0) {
            team.FightObjectList.push_back(MakeMonster(Config().Monster.Get(id), slot, fighterType, scale));
        }
        ++slot;
    }
    // The pools are summed from the scaled attributes, so the list has to be complete by now.
    team.Hp = PoolOf(team.FightObjectList, AttrType::MAXHP);
    team.Shield = PoolOf(team.FightObjectList, AttrType::SHIELD);
    return team;
}

// Party positions count from 1 and slots from 0, so position 1 becomes Index 0. ReviveIfFallen
// relies on the same shift to find the main character.
FightObject CombatSystem::ToFightObjets(int position, const Role& role, int teamIndex) {
    FightObject fighter{.FighterType = FighterTypeOf(role),
                        .Icon = role.GetIcon(),
                        .Index = position - 1,
                        .Name = role.Name,
                        .Speed = role.GetFinalRoleAttrValue(AttrType::SPEED),
                        .TeamIndex = teamIndex,
                        .XinFa = role.Xinfa,
                        .XinFaSkillNum = GetSystem<SkillSystem>()->GetXinFaSkillNum(role)};
    // The values are copied once, so a change to the role during the battle does not reach the
    // fighter's attributes.
    for (const AttrType attr : CombatModel::CombatAttrTypes) {
        fighter.attrs[attr] = role.GetFinalRoleAttrValue(attr);
    }

    // DoAction queues active skills in list order, so a character's own come before those lent by
    // treasures and bloodlines.
    for (const Skill& skill : role.SkillData().Skills) {
        AddIfCombatSkill(fighter, skill);
    }
    // Partners get nothing from treasures; only the main character borrows their skills.
    if (fighter.FighterType == FighterType::MainRole) {
        LendSkills(fighter, GetSystem<TreasureSystem>()->GetTreasureSkillIds());
    }
    for (const int bloodId : role.Bloods) {
        // A character keeps a bloodline that the tables have dropped; it just does nothing.
        if (const auto* blood = Config().Blood.GetOrDefault(bloodId)) {
            LendSkills(fighter, blood->Skills);
        }
    }
    // This check comes last so that a main skill lent by a treasure or bloodline also counts. Only
    // a fighter still without one gets the default of its XinFa.
    if (!fighter.FindSkill(cfg::Skills::SkillType::MAIN)) {
        LendSkills(fighter, {Config().XinFa.Get(role.Xinfa).DefaultSkill});
    }
    return fighter;
}

} // namespace Qingya::GameLogic
