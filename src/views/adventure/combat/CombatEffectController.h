#pragma once

#include "views/adventure/combat/CombatTeamController.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace Qingya::View {

// Where the numbers of one side appear. Casters take turns over the three, to keep their numbers apart.
struct TeamEffect {
    using Anchors = std::array<Handle<SceneObject>, 3>;
    // Where the numbers of each anchor may go, in canvas units: over its fighter and the ground beside it.
    using Rooms = std::array<Rect, 3>;

    int TeamIndex = 0;
    Anchors RecoverPoints;
    Anchors HitPoints;
    Handle<SceneObject> Center;
    Rooms RecoverRooms;
    Rooms HitRooms;
};

struct AnchorLine;

// What is drawn over the two sides: the skills' animations and the floating numbers.
class CombatEffectController final : public Component {
public:
    Handle<SceneObject> FXRoot = Bind("FXRoot");
    Handle<SceneObject> ShootTextRoot = Bind("ShootTextRoot");
    Handle<SceneObject> ShootTextCritDamage = Bind("ShootTextCritDamage");
    Handle<SceneObject> ShootTextCommonDamage = Bind("ShootTextCommonDamage");
    Handle<SceneObject> ShootTextRecoverHp = Bind("ShootTextRecoverHp");
    Handle<SceneObject> ShootTextRecoverShield = Bind("ShootTextRecoverShield");

    // Anchors the numbers to the sides as they are laid out now, in place of all that was there.
    void Init(const CombatTeamController& attacker, const CombatTeamController& defender);
    void Clear();

    // A skill's animation, on the middle of the side that it acts on.
    Handle<SceneObject> GetFXRoot() const { return FXRoot; }
    Handle<SkeletonGraphic> CreateSkillFx(int teamIndex, std::shared_ptr<SkeletonData> data,
                                          std::string_view skin) const;

    // The team is that of the fighter who dealt or gave the amount. Damage shows on the other side.
    void PlayHitDamageFxShootText(int teamIndex, int casterIndex, int num, bool isCrit) const;
    void PlayHpRecoverFxShootText(int teamIndex, int casterIndex, int num) const;
    void PlayShieldRecoverShootText(int teamIndex, int casterIndex, int num) const;

private:
    void AnchorSide(const CombatTeamController& side, const std::string& name, const AnchorLine& recoverLine);
    std::pair<TeamEffect::Anchors, TeamEffect::Rooms>
    MakeAnchors(const CombatTeamController& side, const std::string& prefix, const AnchorLine& line) const;

    std::map<int, TeamEffect> _teamEffects;
};

} // namespace Qingya::View
