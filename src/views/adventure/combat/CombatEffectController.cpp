#include "views/adventure/combat/CombatEffectController.h"

#include "adventure/combat/Combat.h"
#include "framework/extensions/TransformExtension.h"
#include "views/adventure/combat/ShootText.h"

namespace Qingya::View {
namespace {

using GameLogic::CombatTeam;

// The party's healing shows over its back row, clear of the damage over the front one.
constexpr int PartyBackRow = 3;
constexpr float AnchorInset = 2;

// The template draws this mark as the sign of a critical hit.
constexpr std::string_view CriticalMark = "B";

// A number of the same look that has faded from the anchor is shot again, in front of those in flight.
void ShootNumber(const Handle<SceneObject>& look, const TeamEffect::Anchors& anchors, int casterIndex,
                 std::string text) {
    const Handle<SceneObject>& anchor = anchors[static_cast<std::size_t>(casterIndex) % anchors.size()];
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
        number->GetComponent<ShootText>()->Replay();
    } else {
        number->SetLocalPosition({});
    }
}

} // namespace

void CombatEffectController::Init(const CombatTeamController& attacker,
                                  const CombatTeamController& defender) {
    Clear();
    AnchorSide(attacker, "attacker", PartyBackRow);
    AnchorSide(defender, "defender", 0);
}

void CombatEffectController::Clear() {
    _teamEffects.clear();
    Velk::TransformExtension::DestroyAllChildren(FXRoot);
    Velk::TransformExtension::DestroyAllChildren(ShootTextRoot);
}

void CombatEffectController::AnchorSide(const CombatTeamController& side, const std::string& name,
                                        int firstRecoverSlot) {
    _teamEffects[side.Index] = {.TeamIndex = side.Index,
                                .RecoverPoints = MakeAnchors(side, name + "Recover", firstRecoverSlot),
                                .HitPoints = MakeAnchors(side, name + "Hit", 0),
                                .Center = &side.Object()};
}

TeamEffect::Anchors CombatEffectController::MakeAnchors(const CombatTeamController& side,
                                                        const std::string& prefix, int firstSlot) const {
    TeamEffect::Anchors anchors;
    for (int slotIndex = firstSlot; auto& anchor : anchors) {
        const SceneObject& slot = side.GetFighter(slotIndex).Object();
        anchor = SceneObject::Create(prefix + std::to_string(slotIndex++), ShootTextRoot);
        anchor->SetWorldPosition(slot.ToWorld({0, slot.Height() * 0.5F - AnchorInset}));
    }
    return anchors;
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
    ShootNumber(isCrit ? ShootTextCritDamage : ShootTextCommonDamage, _teamEffects.at(struck).HitPoints,
                casterIndex, std::string(isCrit ? CriticalMark : "") + std::to_string(num));
}

void CombatEffectController::PlayHpRecoverFxShootText(int teamIndex, int casterIndex, int num) const {
    ShootNumber(ShootTextRecoverHp, _teamEffects.at(teamIndex).RecoverPoints, casterIndex,
                std::to_string(num));
}

void CombatEffectController::PlayShieldRecoverShootText(int teamIndex, int casterIndex, int num) const {
    ShootNumber(ShootTextRecoverShield, _teamEffects.at(teamIndex).RecoverPoints, casterIndex,
                std::to_string(num));
}

} // namespace Qingya::View
