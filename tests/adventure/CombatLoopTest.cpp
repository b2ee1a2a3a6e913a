/*
 * Steps small battles between a party and monsters by hand and checks who acts, in what order, and
 * what a step leaves behind. The tests seat fighters with Join, advance time with Step, then read
 * Resolved, the health pools and the events they listened for. The last test compares two readings
 * of an allocation counter, which sanitizer hooks or replaced global allocation functions keep up
 * to date, depending on the build.
 */
#include "ArenaTest.h"
#include "adventure/combat/CombatBuff.h"
#include "support/Sanitizers.h"

#include <cstdlib>
#include <new>

namespace {
// Kept per thread, so that what other threads allocate meanwhile does not disturb a comparison of
// two readings.
thread_local std::size_t allocationsSoFar = 0;
}

#if QINGYA_UNDER_ASAN
#include <sanitizer/allocator_interface.h>

// The address sanitizer keeps its own allocation functions, and tells its hooks of every allocation.
namespace {
void CountAllocation(const volatile void*, std::size_t) {
    ++allocationsSoFar;
}
void IgnoreRelease(const volatile void*) {}
const bool isCounting = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease) > 0;
} // namespace
#else
namespace {
const bool isCounting = true;
}

void* operator new(std::size_t size) {
    ++allocationsSoFar;
    // malloc may return null for 0 bytes, which would look like exhausted memory here. Asking for
    // 1 byte keeps the rule that new never returns null.
    void* memory = std::malloc(size ? size : 1);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Qingya::Testing {
namespace {

using namespace cfg::Skills;
using namespace GameLogic;
using cfg::Combats::TriggerType;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;

class CombatLoop : public ArenaTest {
public:
    std::vector<std::pair<int, int>> Casters() const {
        std::vector<std::pair<int, int>> casters;
        for (const SkillDamageInfo& skill : Resolved) {
            casters.emplace_back(skill.FromTeam, skill.FromIndex);
        }
        return casters;
    }
};

TEST_F(CombatLoop, ThePartyActsFirstAndTheSurplusWaitIsDropped) {
    Join(Monsters, 1, {Main<EffectPT>(0.1)});
    const FightObject& slow = Join(Party, 2, {Main<EffectPT>(0.1)});
    Join(Party, 1, {Main<EffectPT>(0.1)});

    Step(0.5F);
    EXPECT_THAT(Casters(), ElementsAre());
    // Ten covers the waits of 1 and 2 several times over, yet each fighter acts once, and the slow
    // one starts again from 0 rather than from what was left over.
    Step(10);
    EXPECT_THAT(Casters(), ElementsAre(Pair(1, 0), Pair(1, 1), Pair(2, 0)));
    EXPECT_EQ(slow.WaitTime, 0);
}

TEST_F(CombatLoop, AnActionIsMainSkillThenActiveSkillsThenCasts) {
    CombatSkill heartMethod = Main<EffectPT>(1);
    heartMethod.SkillType = SkillType::XINFA;
    const CombatSkill active = Active<EffectPT>(1);
    const CombatSkill main = Main<EffectPT>(1);
    // The order of the list differs from the order of play. The heart method stands first but
    // gives way to a main skill, and the second main skill is not used. The next fighter has no
    // main skill, so its heart method acts.
    Join(Party, 1,
         {heartMethod, Passive<EffectWSJBD>(TriggerType::USEMAINSKILL, 1, FlyingSword), active, main,
          Main<EffectPT>(1)});
    Join(Party, 1, {heartMethod});
    Step(1);
    const auto id = [](int skillId) { return Field(&SkillDamageInfo::SkillId, skillId); };
    EXPECT_THAT(Resolved, ElementsAre(id(main.Id), id(active.Id), id(FlyingSword), id(heartMethod.Id)));
}

TEST_F(CombatLoop, WhatFollowsTheMainSkillTakesEffectUnrecorded) {
    Party.Hp->Value = 500;
    Join(Party, 1, {Main<EffectPT>(1), Passive<EffectHX>(TriggerType::USEMAINSKILL, 1), Active<EffectPT>(1)});
    Step(1);
    EXPECT_EQ(Party.Hp->Value, 600);
    EXPECT_EQ(Resolved.at(0).PlayInfos.size() + Resolved.at(1).PlayInfos.size(), 2U);
}

TEST_F(CombatLoop, AWinningActionRunsOutAndThenNobodyActs) {
    std::vector<CombatEndEvent> ends;
    Rules::Interface().RegisterEvent<CombatEndEvent>([&](const auto& end) { ends.push_back(end); });
    Battle.dungeonId = 4;
    Battle.dungeonIndex = 17;
    Join(Party, 1, {Main<EffectPT>(10), Active<EffectPT>(1)});
    Join(Party, 1, {Main<EffectPT>(1)});
    Join(Monsters, 1, {Main<EffectPT>(1)});

    // The first hit empties the monsters' health, yet the same fighter's active skill still
    // resolves. The others get no turn, and the end is reported only by the next Step.
    EXPECT_TRUE(Step(1));
    EXPECT_THAT(Casters(), ElementsAre(Pair(1, 0), Pair(1, 0)));
    EXPECT_TRUE(ends.empty());

    Party.Hp->Value = 0; // When both sides are down, the party wins.
    EXPECT_FALSE(Step(1));
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_TRUE(ends[0].isWin);
    EXPECT_EQ(ends[0].DungeonId, 4);
    EXPECT_EQ(ends[0].DungeonIndex, 17);
}

TEST_F(CombatLoop, AFrozenFighterKeepsItsWaitUntilTheBuffRunsOut) {
    CombatUpdateMoveSlotEvent slots;
    std::vector<IPlayInfo> expired;
    Rules::Interface().RegisterEvent<CombatUpdateMoveSlotEvent>([&](const auto& event) { slots = event; });
    Rules::Interface().RegisterEvent<CombatPlayEffectEvent>(
        [&](const auto& event) { expired = event.PlayInfos; });
    FightObject& monster = Join(Monsters, 10);
    Step(1);
    CombatBuff::AddBuff(Battle, monster, FrozenBuff);

    Step(2.5F);
    EXPECT_EQ(monster.WaitTime, 1);
    EXPECT_TRUE(slots.DefenderTeam.empty());
    EXPECT_TRUE(expired.empty());

    Step(0.5F);
    EXPECT_THAT(expired, ElementsAre(RemoveBuffInfo{FrozenBuff, 1, 0, 2}));
    // The freeze lasted 3 in all, 2.5 and then 0.5. The step that ends it already counts towards
    // the wait: 1 + 0.5 = 1.5 out of 10.
    EXPECT_THAT(slots.DefenderTeam, ElementsAre(Pair(0, Vec2{1.5F, 10})));
}

TEST_F(CombatLoop, AFighterWhoIsReadyActsEvenIfJustFrozen) {
    Join(Party, 1, {Main<EffectLYJ>(1)});
    Join(Monsters, 1, {Main<EffectPT>(1)});
    Step(1);
    EXPECT_EQ(Party.Hp->Value, 900);
}

TEST_F(CombatLoop, AStepInWhichNobodyActsAllocatesNothing) {
    ASSERT_TRUE(isCounting);
    int updates = 0;
    Rules::Interface().RegisterEvent<CombatUpdateMoveSlotEvent>([&](const auto&) { ++updates; });
    for (CombatTeam* team : {&Party, &Party, &Party, &Monsters, &Monsters}) {
        CombatBuff::AddBuff(Battle, Join(*team, 2, {Main<EffectPT>(1)}), RageBuff);
    }
    Step(0.01F);

    const std::size_t before = allocationsSoFar;
    for (int step = 0; step < 100; ++step) {
        // The waits grow from 0.01 to 1.01, short of the 2 needed, so nobody acts. The later step
        // of 1 brings them to 2.01.
        Step(0.01F);
    }
    EXPECT_EQ(allocationsSoFar, before);
    EXPECT_EQ(updates, 101);

    Step(1); // An action does allocate, which shows that the count works.
    EXPECT_GT(allocationsSoFar, before);
}

} // namespace
} // namespace Qingya::Testing
