#include "views/adventure/combat/CombatEffectController.h"

#include "adventure/combat/Combat.h"
#include "framework/extensions/TransformExtension.h"
#include "views/adventure/combat/ShootText.h"

#include <vector>

namespace Qingya::View {

// A list of anchors stands along one edge of a row of three slots, one in each column: damage on the tops of
// the front row, healing below the fighters. The party's healing shows between its rows, and the enemies'
// where a row behind them would begin, so that it does not hide their names.
struct AnchorLine {
    int FirstSlot;
    float Edge;  // 1 the top, -1 the bottom
    float Inset; // within the edge; less than 0 beyond it
    // Anchors that share a fighter stand at its slot's sides, this much nearer to the fighter, so that their
    // numbers clear the one in the middle: a damage number's height, and less for a narrower healing one.
    float Stagger;
};

namespace {

using GameLogic::CombatTeam;

constexpr int Columns = 3;
constexpr float RowGap = 40; // as the template spaces the party's rows
// In half widths of a slot: a spare anchor stands a little beyond the fighter's slot, so that its numbers
// clear those that fan out from the middle one.
constexpr float SpareReach = 1.25F;
constexpr AnchorLine FrontTops{.FirstSlot = 0, .Edge = 1, .Inset = 2, .Stagger = 112};
constexpr AnchorLine BackTops{.FirstSlot = Columns, .Edge = 1, .Inset = 2, .Stagger = 60};
constexpr AnchorLine FrontFeet{.FirstSlot = 0, .Edge = -1, .Inset = -RowGap - 2, .Stagger = 60};
// How far from its fighter's slot the near edge of a number may go to find room.
constexpr float Beside = 100;

// A slot of the line that somebody stands by, which way that is from its edge, and the slot they stand in.
struct Column {
    int Slot;
    float Towards;
    int Fighter;
};

// Across the top edge of a slot is the one in the row in front of it, across the bottom the one behind.
std::vector<Column> ColumnsWithFighters(const CombatTeamController& side, const AnchorLine& line) {
    const auto stands = [&](int slot) {
        return side.Fighters.contains(slot) && side.GetFightObjectInfo(slot);
    };
    std::vector<Column> columns;
    for (int slot = line.FirstSlot; slot < line.FirstSlot + Columns; ++slot) {
        const int across = slot - static_cast<int>(line.Edge) * Columns;
        if (stands(slot)) {
            columns.push_back({slot, -line.Edge, slot});
        } else if (stands(across)) {
            columns.push_back({slot, line.Edge, across});
        }
    }
    return columns;
}

// The template draws this mark as the sign of a critical hit.
constexpr std::string_view CriticalMark = "B";

// A number of the same look that has faded from the anchor is shot again, in front of those in flight.
void ShootNumber(const Handle<SceneObject>& look, const TeamEffect::Anchors& anchors,
                 const TeamEffect::Rooms& rooms, int casterIndex, std::string text) {
    const std::size_t entry = static_cast<std::size_t>(casterIndex) % anchors.size();
    const Handle<SceneObject>& anchor = anchors[entry];
    const auto children = anchor->Children();
    const auto faded = std::ranges::find_if(children, [&](const Handle<SceneObject>& child) {
        const Handle<ShootText> shot = child->GetComponent<ShootText>();
        return child->Name() == look->Name() && shot && shot->HasFaded();
    });
    const bool again = faded != children.end();
    const Handle<SceneObject> number = again ? *faded : Instantiate(look, anchor);
    number->Get<Text>()->SetText(std::move(text));
    if (again) {
        number->SetAsLastSibling();
    }
    number->GetComponent<ShootText>()->Shoot(rooms[entry]);
}

} // namespace

void CombatEffectController::Init(const CombatTeamController& attacker,
                                  const CombatTeamController& defender) {
    Clear();
    AnchorSide(attacker, "attacker", BackTops);
    AnchorSide(defender, "defender", FrontFeet);
}

void CombatEffectController::Clear() {
    _teamEffects.clear();
    Velk::TransformExtension::DestroyAllChildren(FXRoot);
    Velk::TransformExtension::DestroyAllChildren(ShootTextRoot);
}

void CombatEffectController::AnchorSide(const CombatTeamController& side, const std::string& name,
                                        const AnchorLine& recoverLine) {
    auto [recoverPoints, recoverRooms] = MakeAnchors(side, name + "Recover", recoverLine);
    auto [hitPoints, hitRooms] = MakeAnchors(side, name + "Hit", FrontTops);
    _teamEffects[side.Index] = {.TeamIndex = side.Index,
                                .RecoverPoints = std::move(recoverPoints),
                                .HitPoints = std::move(hitPoints),
                                .Center = &side.Object(),
                                .RecoverRooms = recoverRooms,
                                .HitRooms = hitRooms};
}

// Three fighters by the line take an anchor each. Where there are fewer, the spare anchors stand at the sides
// of a fighter's slot, so that every number shows by somebody it is for, and apart from the other casters'.
std::pair<TeamEffect::Anchors, TeamEffect::Rooms>
CombatEffectController::MakeAnchors(const CombatTeamController& side, const std::string& prefix,
                                    const AnchorLine& line) const {
    struct Spot {
        Column At;
        float Side; // in half widths of the slot, from its middle: less than 0 to the left
    };
    std::vector<Column> columns = ColumnsWithFighters(side, line);
    if (columns.empty()) {
        // Nobody by the line: its anchors stand over the slots, as they would over a full row.
        for (int slot = line.FirstSlot; slot < line.FirstSlot + Columns; ++slot) {
            columns.push_back({slot, 0, slot});
        }
    }
    std::array<Spot, Columns> spots{};
    if (columns.size() == 1) {
        spots = {{{columns[0], -SpareReach}, {columns[0], 0}, {columns[0], SpareReach}}};
    } else if (columns.size() == 2) {
        // Between two neighbours, the spare one stands where their slots meet.
        const bool neighbours = columns[1].Slot - columns[0].Slot == 1;
        spots = {{{columns[0], 0}, {columns[0], neighbours ? 1 : SpareReach}, {columns[1], 0}}};
    } else {
        spots = {{{columns[0], 0}, {columns[1], 0}, {columns[2], 0}}};
    }

    TeamEffect::Anchors anchors;
    TeamEffect::Rooms rooms;
    for (int entry = 0; entry < Columns; ++entry) {
        const Spot& spot = spots[static_cast<std::size_t>(entry)];
        const SceneObject& slot = side.GetFighter(spot.At.Slot).Object();
        const float edge = line.Edge * (slot.Height() * 0.5F - line.Inset);
        const float towards = spot.Side != 0 ? spot.At.Towards * line.Stagger : 0;
        auto& anchor = anchors[static_cast<std::size_t>(entry)];
        anchor = SceneObject::Create(prefix + std::to_string(line.FirstSlot + entry), ShootTextRoot);
        anchor->SetWorldPosition(slot.ToWorld({spot.Side * slot.Width() * 0.5F, edge + towards}));

        const SceneObject& fighter = side.GetFighter(spot.At.Fighter).Object();
        const Rect own = fighter.LocalRect();
        const Vec2 low = fighter.ToWorld(own.Min()) - Vec2{Beside, Beside};
        const Vec2 high = fighter.ToWorld(own.Max()) + Vec2{Beside, Beside};
        rooms[static_cast<std::size_t>(entry)] = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return {anchors, rooms};
}

Handle<SkeletonGraphic> CombatEffectController::CreateSkillFx(int teamIndex,
                                                              std::shared_ptr<SkeletonData> data,
                                                              std::string_view skin) const {
    const auto animation = SkeletonGraphic::Create(FXRoot, std::move(data), skin);
    animation->Object().SetWorldPosition(_teamEffects.at(teamIndex).Center->WorldPosition());
    return animation;
}

void CombatEffectController::PlayHitDamageFxShootText(int teamIndex, int casterIndex, int num,
                                                      bool isCrit) const {
    const int struck =
        teamIndex == CombatTeam::AttackerIndex ? CombatTeam::DefenderIndex : CombatTeam::AttackerIndex;
    const TeamEffect& effect = _teamEffects.at(struck);
    ShootNumber(isCrit ? ShootTextCritDamage : ShootTextCommonDamage, effect.HitPoints, effect.HitRooms,
                casterIndex, std::string(isCrit ? CriticalMark : "") + std::to_string(num));
}

void CombatEffectController::PlayHpRecoverFxShootText(int teamIndex, int casterIndex, int num) const {
    const TeamEffect& effect = _teamEffects.at(teamIndex);
    ShootNumber(ShootTextRecoverHp, effect.RecoverPoints, effect.RecoverRooms, casterIndex,
                std::to_string(num));
}

void CombatEffectController::PlayShieldRecoverShootText(int teamIndex, int casterIndex, int num) const {
    const TeamEffect& effect = _teamEffects.at(teamIndex);
    ShootNumber(ShootTextRecoverShield, effect.RecoverPoints, effect.RecoverRooms, casterIndex,
                std::to_string(num));
}

} // namespace Qingya::View
