/*
 * Runs the automatic battle one step at a time. UpdateCombat calls Step each frame, and Step ages
 * buffs, adds waiting time and lets ready fighters act, until one side is down and the end is
 * announced. An action queues the fighter's active skills, runs its main skill first and then
 * works through the queue. All results gather in the Combat object: a skill's records in
 * skillContext, the whole action's in ActionContext. Both are reused, so each is reset before its
 * next use.
 */
#include "adventure/combat/CombatSystem.h"

#include "adventure/combat/CombatBuff.h"
#include "adventure/combat/CombatEffect.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatUtil.h"
#include "adventure/dungeon/Events.h"
#include "platform/core/Application.h"

#include <stdexcept>

namespace Qingya::GameLogic {
namespace {

using cfg::Skills::SkillType;

// A counter-attack that sets off bonuses of its own is two deep. Beyond that, passives are feeding
// themselves.
constexpr int MaxPassiveDepth = 3;

// The slots are rebuilt in every step, so a fighter who cannot move is missing from them. Its
// WaitTime is kept and goes on from there once it can move again.
void WaitForTurn(CombatTeam& team, float elapsed, OrderedMap<int, Vec2>& moveSlots) {
    moveSlots.clear();
    for (FightObject& fighter : team.FightObjectList) {
        if (CombatUtil::CanMove(fighter)) {
            fighter.WaitTime += elapsed;
            moveSlots[fighter.Index] = {fighter.WaitTime, fighter.Speed};
        }
    }
}

} // namespace

void CombatSystem::OnInit() {
    // Battle assets are kept across the battles of a run and are let go when the dungeon is left.
    RegisterEvent<ExitDungeonEvent>([this](const ExitDungeonEvent&) { ReleaseCachedAsset(); });
}

CombatInfo CombatSystem::GetCurrentCombatInfo() {
    const auto& combat = GetModel<CombatModel>()->CurrentCombat;
    if (!combat) {
        throw std::logic_error("No battle has been started");
    }
    return CombatUtil::GetCurrentCombatInfo(*combat);
}

// The battle is taken by value, so the coroutine keeps it alive across frames even if another one
// becomes current.
Task<> CombatSystem::UpdateCombat(std::shared_ptr<Combat> combat) {
    while (Step(*combat, static_cast<float>(App().Time().Now))) {
        co_await NextFrame();
    }
}

bool CombatSystem::Step(Combat& combat, float now) {
    // The end is noticed at the start of the step after the deciding blow. If both sides are down,
    // it counts as a win, since only the defender is asked. Another call after that would send the
    // event again, so stop at the first false.
    if (CombatUtil::IsCombatEnd(combat)) {
        SendEvent(CombatEndEvent{.DungeonId = combat.dungeonId,
                                 .DungeonIndex = combat.dungeonIndex,
                                 .isWin = combat.Defender.IsDown()});
        return false;
    }
    const float elapsed = now - combat.time;
    combat.time = now;
    // Buffs age before the waiting is counted, so a fighter whose freeze runs out in this step is
    // credited with the whole elapsed time.
    HandleBuffTime(combat, elapsed);
    UpdateObjectWaitTime(combat, elapsed);
    DoAction(combat);
    return true;
}

void CombatSystem::HandleBuffTime(Combat& combat, float elapsed) {
    CombatPlayEffectEvent expired;
    for (CombatTeam* team : combat.Teams()) {
        for (FightObject& fighter : team->FightObjectList) {
            for (Buff& buff : fighter.buffs) {
                buff.LeftTime -= elapsed;
            }
            // A buff that reaches exactly 0 is gone in the same step. Both teams' removals are
            // collected into one event, which is sent only if it holds something.
            CombatBuff::RemoveBuffs(fighter, expired.PlayInfos,
                                    [](const Buff& buff) { return buff.LeftTime <= 0; });
        }
    }
    if (!expired.PlayInfos.empty()) {
        SendEvent(expired);
    }
}

void CombatSystem::UpdateObjectWaitTime(Combat& combat, float elapsed) {
    WaitForTurn(combat.Attacker, elapsed, combat.moveSlots.AttackerTeam);
    WaitForTurn(combat.Defender, elapsed, combat.moveSlots.DefenderTeam);
    SendEvent(combat.moveSlots);
}

void CombatSystem::DoAction(Combat& combat) {
    for (CombatTeam* team : combat.Teams()) {
        for (FightObject& fighter : team->FightObjectList) {
            // Freezing only stops the wait: whoever is ready acts. Time waited beyond that is lost.
            if (fighter.WaitTime >= fighter.Speed) {
                ++fighter.ActionTimes;
                DoAction(combat, fighter);
                fighter.WaitTime = 0;
            }
            // Checked after each fighter, because any action may decide the battle. Those further
            // down the list then no longer act.
            if (CombatUtil::IsCombatEnd(combat)) {
                return;
            }
        }
    }
}

void CombatSystem::DoAction(Combat& combat, FightObject& fighter) {
    ActionContext& action = combat.ActionContext;
    action.Reset();
    // The active skills are queued before the main skill runs, so whatever the main skill casts
    // waits behind them.
    for (const CombatSkill& skill : fighter.skills) {
        if (skill.SkillType == SkillType::ACTIVE) {
            action.skills.push_back(skill);
        }
    }

    // A fighter with neither kind of skill is allowed; it just goes on to its passives and active
    // skills.
    const CombatSkill* mainSkill = fighter.FindSkill(SkillType::MAIN);
    if (!mainSkill) {
        mainSkill = fighter.FindSkill(SkillType::XINFA);
    }
    if (mainSkill) {
        ProcessActiveSkill(combat, fighter, *mainSkill);
    }
    CombatUtil::TriggerPassiveSkill(combat, fighter, cfg::Combats::TriggerType::USEMAINSKILL);

    // By position, because a skill may cast more onto the end of the list.
    for (std::size_t i = 0; i < action.skills.size(); ++i) {
        ProcessActiveSkill(combat, fighter, action.skills[i]);
    }
    SendEvent(CombatDoActionEvent{.CastIndex = fighter.Index,
                                  .infos = action.SkillDamageInfos,
                                  .PlayInfos = action.PlayInfos,
                                  .TeamIndex = fighter.TeamIndex});
}

// The skill is taken by value because it may come from the action's own queue. An effect that
// casts another skill can make that queue reallocate, which would leave a reference dangling.
void CombatSystem::ProcessActiveSkill(Combat& combat, FightObject& fighter, CombatSkill skill) {
    // Temporary bonuses, flags and records of the previous skill end here, so they do not carry
    // over into this one.
    combat.skillContext.Reset();
    CombatEffect::DoEffect(combat, fighter, skill.EffectParam);
    // The records are copied only after the effect has run, so those of passives set off along the
    // way are included.
    combat.ActionContext.SkillDamageInfos.push_back({.FromIndex = fighter.Index,
                                                     .FromTeam = fighter.TeamIndex,
                                                     .PlayInfos = combat.skillContext.playInfos,
                                                     .SkillId = skill.Id,
                                                     .Star = skill.Star});
}

void CombatSystem::ProcessPassiveSkill(Combat& combat, FightObject& fighter, const CombatSkill& skill) {
    // Depths 0, 1 and 2 may run, so three passives can nest and a fourth is reported and skipped.
    // There is no reset here, because the running skill's context is still in use.
    if (combat.passiveDepth >= MaxPassiveDepth) {
        combat.ReportRunaway(skill.Id);
        return;
    }
    ++combat.passiveDepth;
    CombatEffect::DoEffect(combat, fighter, skill.EffectParam);
    --combat.passiveDepth;
}

void CombatSystem::RememberAsset(const std::string& key) {
    // The map serves as a set: loading a key twice still leads to a single Unload.
    GetModel<CombatModel>()->CachedAssetDict[key] = 1;
}

void CombatSystem::ReleaseCachedAsset() {
    auto& cached = GetModel<CombatModel>()->CachedAssetDict;
    for (const auto& [key, count] : cached) {
        Velk::ResManager::Unload(key);
    }
    // Without this, the next exit would unload the same keys again.
    cached.clear();
}

} // namespace Qingya::GameLogic
