#pragma once

#include "game/partners/PartnerSystem.h"
#include "game/treasures/TreasureSystem.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {

// The game, started over richer tables of characters and what they own; CharacterTest.cpp lists the rows.
// The main character starts with 10 in LD, GG and QX, 20 energy and 50 stones. The partners are 1 to 7.
class CharacterTest : public GameTest {
protected:
    static constexpr int StrongBlood = 1001;  // LD +5, not for partners
    static constexpr int PlotBlood = 1002;    // LD +3 with every plot reward
    static constexpr int StaminaBlood = 1003; // TL +3.5
    static constexpr int LuckyBlood = 1004;   // nothing

    static constexpr int SwordSkill = 1;
    static constexpr int BodySkill = 2;    // gives attributes at every star
    static constexpr int OneStarSkill = 3; // lists attributes for its first star only
    static constexpr int SectSkill = 4;    // of the second heart method's class

    static constexpr int GreenSword = 21;
    static constexpr int GreenRobe = 22;
    static constexpr int GreenShoes = 23;
    static constexpr int RedRing = 24;

    static constexpr int StrengthCharm = 510; // half as much again from 100 LD on

    CharacterTest();
};

} // namespace Qingya::Testing
