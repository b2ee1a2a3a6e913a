#pragma once

#include "support/config/TestTables.h"
#include "support/game/Arena.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Testing {

// An arena with the few rows that effects look up. It keeps a record of every skill that is resolved.
class ArenaTest : public testing::Test, public TestApplication, public Arena {
public:
    static constexpr int FrozenBuff = 2;    // 3 seconds
    static constexpr int RageBuff = 7;      // 5 seconds of half as much attack again
    static constexpr int FlyingSword = 90;  // a skill that hits with three times the attack
    static constexpr int EchoingSword = 91; // a skill that casts itself

    using Arena::Step;

    ArenaTest() {
        InstallTables({{"Buff", R"([
            {"ID": 2, "CtrlType": "FROZON", "LeftTime": 3},
            {"ID": 7, "LeftTime": 5, "AddAttrs": [{"Type": "ATTKP", "Value": 0.5}, {"Type": "ATTK", "Value": 999}]}
        ])"},
                       {"Skill", R"([
            {"ID": 90, "ActiveType": "COMBAT", "EffectParam": [{"$type": "EffectWSJZD", "DamagePercent": 3}]},
            {"ID": 91, "ActiveType": "COMBAT", "EffectParam": [{"$type": "EffectWSJBD", "Times": 1, "SkillId": 91}]}
        ])"}});
        Rules::Interface().RegisterEvent<GameLogic::CombatDoActionEvent>([this](const auto& action) {
            Resolved.insert(Resolved.end(), action.infos.begin(), action.infos.end());
        });
    }

    GameLogic::CombatTeam& Party = Battle.Attacker;
    GameLogic::CombatTeam& Monsters = Battle.Defender;
    std::vector<GameLogic::SkillDamageInfo> Resolved;
};

} // namespace Qingya::Testing
