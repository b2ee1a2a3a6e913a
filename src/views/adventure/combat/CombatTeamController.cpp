/*
 * Builds one side's slots from a team's info and keeps its two shared pools on the bars. A refresh
 * clears the side, stores the info and then creates the slots one by one; later changes to a pool
 * are written into that stored info and drawn from it. Record numbers decide which of several late
 * changes counts, and clearing sets them back to zero for the next battle.
 */
#include "views/adventure/combat/CombatTeamController.h"

#include "framework/extensions/TransformExtension.h"
#include "platform/core/Numbers.h"
#include "views/common/BarShare.h"

#include <fmt/format.h>

#include <algorithm>

namespace Qingya::View {
namespace {

void DrawCombatPool(Vec2 pool, Text& text, Slider& bar) {
    text.SetText(NumberText(pool.x) + "/" + NumberText(pool.y));
    bar.SetValue(BarShare(pool.x, pool.y));
}

// Equal numbers pass, smaller ones do not: once record 5 is taken, record 3 changes nothing. A
// value below zero is stored as zero, and the maximum in y is left alone.
void TakeIfNewer(Vec2& pool, int& latestRecord, int value, int record) {
    if (record >= latestRecord) {
        latestRecord = record;
        pool.x = static_cast<float>(std::max(value, 0));
    }
}

} // namespace

void StateBar::RefreshHP(Vec2 pool) const {
    DrawCombatPool(pool, *TextHP, *SliderHP);
}

void StateBar::RefreshShield(Vec2 pool) const {
    DrawCombatPool(pool, *TextShield, *SliderShield);
}

Task<> CombatTeamController::Refresh(GameLogic::TeamInfo info) {
    Clear();
    _info = std::move(info);
    StateBar.RefreshHP(_info.HP);
    StateBar.RefreshShield(_info.Shield);

    for (int index = 0; index < FightNum; ++index) {
        const GameLogic::FightObjectInfo* occupant = GetFightObjectInfo(index);
        const bool isBoss = occupant && occupant->FighterType == GameLogic::FighterType::Boss;
        const auto slot = Instantiate(isBoss ? FightObjectBoss : FightObject, TeamRoot);
        slot->SetName(fmt::format("Fighter_{}", index));
        Fighters[index] = slot->AddComponent<Fighter>(index);
        if (occupant) {
            // Showing an occupant may wait for its effect to load, and the next slot is made only
            // afterwards. Until the whole refresh is done, GetFighter throws for the later slots.
            co_await GetFighter(index).Show(*occupant);
        } else {
            // Only what is inside the slot is hidden. The slot itself stays, so the others keep
            // their positions.
            Velk::TransformExtension::ActiveChilds(slot, false);
        }
    }
}

void CombatTeamController::Clear() {
    Fighters.clear();
    // At once, so that the old slots take no room in the layout of the new ones.
    for (const auto& slot : TeamRoot->Children()) {
        slot->DestroyImmediate();
    }
    _latestHpRecord = 0;
    _latestShieldRecord = 0;
}

std::vector<Handle<Fighter>> CombatTeamController::GetFighters() const {
    std::vector<Handle<Fighter>> all;
    for (const auto& [index, fighter] : Fighters) {
        all.push_back(fighter);
    }
    return all;
}

// The pointer leads into the stored info, so it must not be kept across a refresh, which replaces
// that info.
const GameLogic::FightObjectInfo* CombatTeamController::GetFightObjectInfo(int index) const {
    const auto found = std::ranges::find(_info.FightObjects, index, &GameLogic::FightObjectInfo::Index);
    return found != _info.FightObjects.end() ? &*found : nullptr;
}

void CombatTeamController::ChangeHP(int realV, int recordNumber) {
    TakeIfNewer(_info.HP, _latestHpRecord, realV, recordNumber);
    StateBar.RefreshHP(_info.HP);
}

void CombatTeamController::ChangeShield(int realV, int recordNumber) {
    TakeIfNewer(_info.Shield, _latestShieldRecord, realV, recordNumber);
    StateBar.RefreshShield(_info.Shield);
}

void CombatTeamController::RefreshMoveSlot(const OrderedMap<int, Vec2>& values) const {
    for (const auto& [index, wait] : values) {
        GetFighter(index).ShowReadiness(wait);
    }
}

} // namespace Qingya::View
