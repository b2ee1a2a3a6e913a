#pragma once

#include "framework/architecture/Architecture.h"
#include "game/techniques/Skill.h"

#include <vector>

namespace Qingya::GameLogic {

class Role;

// How characters come by techniques and heart methods.
class SkillSystem final : public Velk::AbstractSystem {
public:
    static constexpr int MAX_STAR = 3;
    // How many techniques a level, of experience or of favour, usually brings.
    static constexpr int OfferSize = 3;

    // Up to num different techniques that the role's heart method allows and that it has not mastered.
    std::vector<Skill> SpawnRadomSkill(const Role& role, int num);
    // Learns the technique, or raises it by one star.
    void LearnSkill(Role& role, int id);

    // Swaps the old method's speed for the new one's. A role that refuses the change throws, unchanged.
    void ChangeXinFa(Role& role, int id);
    // How many of the role's techniques are of its heart method's own class.
    int GetXinFaSkillNum(const Role& role) const;
};

} // namespace Qingya::GameLogic
