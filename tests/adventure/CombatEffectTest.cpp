/*
 * Checks the combat effects against numbers worked out by hand. The fixture sets up one hero and
 * one monster, a test gives them skills and queues the dice, and Step lets time pass until the
 * hero acts. ArenaTest collects every resolved skill in Resolved, from which Hits takes the
 * damage. Simple effects are rows of one table run by a single parameterized test; cases that need
 * exact records, more fighters or warnings have tests of their own.
 */
#include "ArenaTest.h"
#include "adventure/combat/CombatBuff.h"

#include <functional>

namespace Qingya::Testing {
namespace {

using namespace cfg::Skills;
using namespace GameLogic;
using enum cfg::Role::AttrType;
using testing::ElementsAre;

constexpr auto DAMAGE = cfg::Combats::TriggerType::DAMAGE;
constexpr auto HURT = cfg::Combats::TriggerType::HURT;
constexpr auto USEMAINSKILL = cfg::Combats::TriggerType::USEMAINSKILL;
constexpr auto BEFORE_BE_DAMAGE = cfg::Combats::TriggerType::BEFORE_BE_DAMAGE;

// A hero with 100 attack who acts every second, against a monster that never gets its turn. The party has
// 600 of 1000 health and 200 of 500 shield, and recovers them 50% and 25% better.
class SkillEffect : public ArenaTest {
public:
    // The pools are set in the body because the Join calls in the member initializers have run by
    // then. The monster's pool is large enough to outlast every case of the table, whose biggest
    // hit is 300.
    SkillEffect() {
        Party.Hp->Value = 600;
        Party.Shield->Value = 200;
        Party.HpRecoverP = 0.5F;
        Party.ShieldRecoverP = 0.25F;
        Monsters.Hp = std::make_shared<MaxValueRes>(100'000);
    }

    // Gives the hero this main skill, or a plain strike with this passive.
    template <class Kind>
    void Uses(auto... fields) {
        Hero.skills.push_back(Main<Kind>(fields...));
    }
    template <class Kind>
    void StrikesWith(cfg::Combats::TriggerType trigger, auto... fields) {
        // The plain strike deals 100, so whatever a case shows beyond that comes from the passive.
        Uses<EffectPT>(1);
        Hero.skills.push_back(Passive<Kind>(trigger, fields...));
    }

    // The hero strikes plainly, and the monster has this passive.
    template <class Kind>
    void IsResistedBy(auto... fields) {
        Uses<EffectPT>(1);
        Monster.skills.push_back(Passive<Kind>(BEFORE_BE_DAMAGE, fields...));
    }

    // A critical doubles the damage, so 100 becomes 200. Some cases lower CRITICALP to 0.5
    // afterwards, which keeps the doubling but leaves the chance to the queued rolls.
    void AlwaysCritical() {
        Hero.attrs[CRITICALP] = 1;
        Hero.attrs[CRITICALV] = 2;
    }

    // Keeps the order in which the hits were resolved and leaves out heals and buffs. Hits of both
    // sides are included, so a counter-attack shows up here too.
    std::vector<int> Hits() const {
        std::vector<int> hits;
        for (const SkillDamageInfo& skill : Resolved) {
            for (const IPlayInfo& record : skill.PlayInfos) {
                if (const auto* hit = std::get_if<DamageInfo>(&record)) {
                    hits.push_back(hit->Damage);
                }
            }
        }
        return hits;
    }

    // The second argument is the number of seconds between turns, so with 1000 the monster does
    // not act within a test.
    FightObject& Hero = Join(Party, 1);
    FightObject& Monster = Join(Monsters, 1000);
};

// The defaults are the fixture's own pools and no buffs, so a case that leaves a field out still
// checks that the effect did not touch it. In Rolls, a chance succeeds only when the roll is below
// it: for AXL with 0.25, a roll of 0.24 gives the buff and 0.25 does not.
struct EffectCase {
    const char* Name;
    std::function<void(SkillEffect&)> Arrange;
    // Whole numbers, cut and not rounded: 0.255 of 100 attack is 25. BLJ adds its share of the
    // attack to the skill's own, so a skill of 2 with BLJ 0.5 deals 200 + 50 = 250.
    std::vector<int> Hits;
    int Actions = 1;
    // The team's recovery bonus is included. HXCritical heals 100 x 0.5 x 2 x 1.5 = 150, which
    // takes 600 to 750.
    int Hp = 600;
    // HD restores 100 x 0.5 x 1.25 = 62.5, and the shield ends at 262.
    int Shield = 200;
    int HeroBuff = 0;
    int MonsterBuff = 0;
};

// Googletest finds this overload by its name and parameter type and prints the case's name when a
// test fails, in place of the raw bytes of the struct.
void PrintTo(const EffectCase& effectCase, std::ostream* stream) {
    *stream << effectCase.Name;
}

// Every hit first rolls for a critical; an effect's own chance is rolled after that.
using T = SkillEffect;
// clang-format off
const EffectCase EffectCases[] = {
    {"PT", [](T& t) { t.Uses<EffectPT>(1.5); }, {150}},
    {"PTIgnoresTheFightersOwnDamageBonus", [](T& t) { t.Uses<EffectPT>(1); t.Hero.attrs[DAMAGEP] = 5; }, {100}},
    {"WSJZD", [](T& t) { t.Uses<EffectWSJZD>(0.255); }, {25}},
    {"FJZJ", [](T& t) { t.Uses<EffectFJZJ>(3, 0.5); }, {50, 50, 50}},
    {"FJZJRollsEveryHit",
     [](T& t) { t.Uses<EffectFJZJ>(2, 1); t.AlwaysCritical(); t.Hero.attrs[CRITICALP] = 0.5; t.Rolls().Queue({0.5, 0.49}); },
     {100, 200}},
    {"SYJWindsUpOnce",
     [](T& t) { t.Uses<EffectSYJ>(2, 0.5); t.Hero.skills.push_back(t.Passive<EffectBLJ>(DAMAGE, 0.25)); },
     {75, 75, 75, 75}},
    {.Name = "AXL", .Arrange = [](T& t) { t.Uses<EffectAXL>(2, 0.25, T::RageBuff); t.Rolls().Queue({0.9, 0.24}); },
     .Hits = {200}, .MonsterBuff = T::RageBuff},
    {"AXLUnlucky", [](T& t) { t.Uses<EffectAXL>(2, 0.25, T::RageBuff); t.Rolls().Queue({0, 0.25}); }, {200}},
    // 100.5 x 2 x 1.5: the damage counts before it is cut to a whole number.
    {.Name = "TM2", .Arrange = [](T& t) { t.Uses<EffectTM2>(1, 2); t.Hero.attrs[ATTK] = 100.5; }, .Hits = {100}, .Hp = 901},
    {"TM3Wounded", [](T& t) { t.Uses<EffectTM3>(2, 0.75, 0.5); }, {300}},
    {"TM3AtTheThreshold", [](T& t) { t.Uses<EffectTM3>(2, 0.6, 0.5); }, {200}},
    {.Name = "TM4HealsWithoutCritical", .Arrange = [](T& t) { t.Uses<EffectTM4>(1, 0.5); t.AlwaysCritical(); },
     .Hits = {200}, .Shield = 325},
    {"TM5", [](T& t) { t.Uses<EffectTM5>(1, 0.25); }, {100, 125, 150}, 3},
    {.Name = "HXCritical", .Arrange = [](T& t) { t.Uses<EffectHX>(0.5); t.AlwaysCritical(); }, .Hp = 750},
    {.Name = "HD", .Arrange = [](T& t) { t.Uses<EffectHD>(0.5); }, .Shield = 262},
    {.Name = "QXJ", .Arrange = [](T& t) { t.StrikesWith<EffectQXJ>(HURT, 0.5); t.Rolls().Queue({0.9, 0.4}); },
     .Hits = {100}, .Hp = 630},
    {"QXJUnlucky", [](T& t) { t.StrikesWith<EffectQXJ>(HURT, 0.5); t.Rolls().Queue({0, 0.5}); }, {100}},
    {"QXJBeforeAnyHit", [](T& t) { t.StrikesWith<EffectQXJ>(DAMAGE, 1); }, {100, 100}, 2},
    {"HDJPOnceTheShieldIsGone",
     [](T& t) { t.StrikesWith<EffectHDJP>(DAMAGE, false, 0.5); t.Monsters.Shield->Value = 1; }, {100, 150}, 2},
    {"PJJWhileTheShieldLasts",
     [](T& t) { t.StrikesWith<EffectPJJ>(DAMAGE, 0.5); t.Monsters.Shield->Value = 1; }, {150, 100}, 2},
    {"BSYZ", [](T& t) { t.StrikesWith<EffectBSYZ>(DAMAGE, 0.1, 0.25); t.Party.Hp->Value = 650; }, {175}, 1, 650},
    {"BSYZWithoutAStep", [](T& t) { t.StrikesWith<EffectBSYZ>(DAMAGE, 0, 0.25); }, {100}},
    {"LYZS", [](T& t) { t.StrikesWith<EffectLYZS>(DAMAGE, 0.25, 0.5); }, {200}},
    {.Name = "LYZSWithoutAShield",
     .Arrange = [](T& t) { t.StrikesWith<EffectLYZS>(DAMAGE, 0.25, 0.5); *t.Party.Shield = MaxValueRes(0); },
     .Hits = {100}, .Shield = 0},
    {"BLJ", [](T& t) { t.Uses<EffectPT>(2); t.Hero.skills.push_back(t.Passive<EffectBLJ>(DAMAGE, 0.5)); }, {250, 250}, 2},
    {"JYJJ", [](T& t) { t.StrikesWith<EffectJYJJ>(DAMAGE, 0.25); t.Hero.XinFaSkillNum = 3; }, {175}},
    {"TXJ", [](T& t) { t.StrikesWith<EffectTXJ>(DAMAGE, 0.25); t.AlwaysCritical(); }, {125}},
    {"WSJBD", [](T& t) { t.StrikesWith<EffectWSJBD>(USEMAINSKILL, 2, T::FlyingSword); }, {100, 100, 300, 100, 100, 300}, 4},
    {"WSJBDNever", [](T& t) { t.StrikesWith<EffectWSJBD>(USEMAINSKILL, 0, T::FlyingSword); }, {100}},
    {.Name = "LYJ", .Arrange = [](T& t) { t.StrikesWith<EffectLYJ>(HURT, 0.25); t.Rolls().Queue({0.9, 0.2}); },
     .Hits = {100}, .MonsterBuff = T::FrozenBuff},
    // Of a buff's attributes only ATTKP counts.
    {.Name = "NSJ", .Arrange = [](T& t) { t.StrikesWith<EffectNSJ>(USEMAINSKILL, T::RageBuff); t.Rolls().Queue({0, 0.11, 0, 0.09}); },
     .Hits = {100, 100, 150}, .Actions = 3, .HeroBuff = T::RageBuff},
    // (100 + 100 x 1.5 x 0.5) x 1.5
    {"Effect1Attack", [](T& t) { t.StrikesWith<Effect1>(DAMAGE, ATTK, 0.5); t.Hero.attrs[ATTKP] = 0.5; }, {262}},
    {"Effect1Shield", [](T& t) { t.StrikesWith<Effect1>(DAMAGE, SHIELD, 0.25); t.Hero.attrs[SHIELD] = 80; }, {120}},
    {"Effect1Health", [](T& t) { t.StrikesWith<Effect1>(DAMAGE, MAXHP, 0.25); t.Hero.attrs[MAXHP] = 40; }, {110}},
    {"Effect1Other", [](T& t) { t.StrikesWith<Effect1>(DAMAGE, SPEED, 0.25); t.Hero.attrs[SPEED] = 40; }, {100}},
    {"Effect2", [](T& t) { t.IsResistedBy<Effect2>(0.5, 0.25); t.Monsters.Hp->Value = 50'000; }, {100, 75}, 2},
    {"Effect3", [](T& t) { t.IsResistedBy<Effect3>(true, 0.25); t.Monsters.Shield->Value = 1; t.Monsters.DamageReduce = 0.25; },
     {50, 75}, 2},
    {"Effect3LetsOnePercentThrough", [](T& t) { t.IsResistedBy<Effect3>(false, 3); t.Hero.attrs[ATTK] = 1050; }, {10}},
    // Attack bonuses add up; damage bonuses multiply them.
    {"Effect4", [](T& t) { t.StrikesWith<Effect4>(DAMAGE, 0.25, 1); t.Hero.attrs[ATTKP] = 1; }, {225}},
    {"Effect4Demon", [](T& t) { t.StrikesWith<Effect4>(DAMAGE, 0.25, 1); t.Monsters.TeamClass = TeamClass::TianMo; }, {200}},
    {"Effect7", [](T& t) { t.StrikesWith<Effect7>(DAMAGE, 0.25, 1); t.Hero.attrs[ATTKP] = 1; }, {250}},
    {"Effect7Demon", [](T& t) { t.StrikesWith<Effect7>(DAMAGE, 0.25, 1); t.Monsters.TeamClass = TeamClass::TianMo; }, {200}},
    {"Effect5", [](T& t) { t.StrikesWith<Effect5>(DAMAGE, true, 0.5); t.Hero.attrs[ATTKP] = 1; }, {250}},
    {"Effect5Unshielded", [](T& t) { t.StrikesWith<Effect5>(DAMAGE, false, 0.5); }, {100}},
    {"Effect6GrowsAfterPlainStrikesOnly",
     [](T& t) { t.StrikesWith<Effect6>(USEMAINSKILL, 0.5); t.AlwaysCritical(); t.Hero.attrs[CRITICALP] = 0.5; t.Rolls().Queue({0.9, 0.1, 0.9}); },
     {100, 300, 150}, 3},
};
// clang-format on

class SkillEffectCase : public SkillEffect, public testing::WithParamInterface<EffectCase> {};

TEST_P(SkillEffectCase, GivesTheNumbersWorkedOutByHand) {
    const EffectCase& expected = GetParam();
    // Runs after the fixture's constructor, so a case may override any pool or attribute set
    // there.
    expected.Arrange(*this);
    for (int action = 0; action < expected.Actions; ++action) {
        // One second is exactly one turn of the hero. WSJBD with 2 needs four of them to show its
        // rhythm: two strikes of 100 and then the 300 of the flying sword, twice over.
        Step(1);
    }
    EXPECT_EQ(Hits(), expected.Hits);
    EXPECT_EQ(Party.Hp->Value, expected.Hp);
    EXPECT_EQ(Party.Shield->Value, expected.Shield);
    // Only the first buff is compared, and 0 stands for none.
    EXPECT_EQ(Hero.buffs.empty() ? 0 : Hero.buffs[0].Id, expected.HeroBuff);
    EXPECT_EQ(Monster.buffs.empty() ? 0 : Monster.buffs[0].Id, expected.MonsterBuff);
}

// The names become part of the test names, so each must be unique and made of characters that
// googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Combat, SkillEffectCase, testing::ValuesIn(EffectCases),
                         [](const auto& effectCase) { return effectCase.param.Name; });

TEST_F(SkillEffect, AHitTakesTheShieldFirstAndRecordsWhatOverkills) {
    Uses<EffectFJZJ>(2, 0.5);
    Monsters.Shield->Value = 30;
    Monsters.Hp->Value = 60;
    // Two hits of 50 against 30 shield and 60 health. The first takes the shield and 20 health,
    // leaving 40. The second records the full 50 as Hp although only 40 were left, and RealHp
    // stops at 0.
    Step(1);
    EXPECT_THAT(
        Resolved.at(0).PlayInfos,
        ElementsAre(
            DamageInfo{
                .Damage = 50, .Hp = 20, .RealHp = 40, .shield = 30, .attackTeam = 1, .TargetTeamIndex = 2},
            DamageInfo{.Damage = 50, .Hp = 50, .RealHp = 0, .attackTeam = 1, .TargetTeamIndex = 2}));
}

TEST_F(SkillEffect, AHealRecordsOnlyWhatThePoolHadRoomFor) {
    // The heal would be 100 x 100 x 1.5 = 15,000, but there is room for only 400 between 600 and
    // 1000.
    Uses<EffectHX>(100);
    Step(1);
    EXPECT_THAT(Resolved.at(0).PlayInfos, ElementsAre(RecoverHpInfo{400, 1000, 1, 1, 0}));
}

TEST_F(SkillEffect, EachReviveIsUsedOnceAndCreditedToTheMainCharactersSlot) {
    Join(Party, 1000);
    Party.RevivePercents = {0.4F};
    // Each of the two hits deals 5000 and fells the party. The hero has no skill here, so the
    // first resolved skill is this monster's. The one revive gives back 0.4 of each maximum, 400
    // health and 200 shield, without the recovery bonuses, and the second hit then finds none
    // left.
    Join(Monsters, 1, {Main<EffectFJZJ>(2, 50)});
    Step(1);
    const auto& records = Resolved.at(0).PlayInfos;
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[1], IPlayInfo(RecoverHpInfo{400, 400, 1, 1, 1}));
    EXPECT_EQ(records[2], IPlayInfo(RecoverShieldInfo{200, 200, 1, 1, 1}));
    EXPECT_TRUE(Party.IsDown());
}

TEST_F(SkillEffect, AnAfflictionGoesToTheFirstEnemyWithoutIt) {
    Uses<EffectLYJ>(1);
    Join(Monsters, 1000);
    // With no wait between turns the hero acts in every step of zero seconds. Time stands still,
    // so the three seconds of the first affliction cannot run out before the third action, which
    // finds both monsters afflicted and records nothing.
    Hero.Speed = 0;
    for (int action = 0; action < 3; ++action) {
        Step(0);
    }
    EXPECT_THAT(Resolved.at(0).PlayInfos, ElementsAre(AddBuffInfo{FrozenBuff, 1, 3, 0, 2}));
    EXPECT_THAT(Resolved.at(1).PlayInfos, ElementsAre(AddBuffInfo{FrozenBuff, 2, 3, 1, 2}));
    EXPECT_THAT(Resolved.at(2).PlayInfos, ElementsAre());
}

TEST_F(SkillEffect, ABuffReplacesItselfUnderANewNumber) {
    CombatBuff::AddBuff(Battle, Hero, RageBuff);
    // Shortened so that a renewed buff, with 5 seconds again, can be told from one that was merely
    // kept.
    Hero.buffs[0].LeftTime = 1;
    CombatBuff::AddBuff(Battle, Hero, RageBuff);
    // The records are read from the skill context because no skill is resolved here, which leaves
    // Resolved empty. The old buff is removed before the new one is added, and each gets its own
    // running number.
    EXPECT_THAT(Battle.skillContext.playInfos,
                ElementsAre(AddBuffInfo{RageBuff, 1, 5, 0, 1}, RemoveBuffInfo{RageBuff, 1, 0, 1},
                            AddBuffInfo{RageBuff, 2, 5, 0, 1}));
    ASSERT_EQ(Hero.buffs.size(), 1U);
    EXPECT_EQ(Hero.buffs[0].LeftTime, 5);
}

TEST_F(SkillEffect, ACounterAttackStillGetsItsOwnBonuses) {
    // The monster strikes back before the hero's blow lands, so its hit comes first in the list:
    // 100 from the strike and 50 from BLJ. A passive set off inside another passive must not be
    // taken for one that triggers itself, hence no warning.
    IsResistedBy<EffectPT>(1);
    Monster.skills.push_back(Passive<EffectBLJ>(DAMAGE, 0.5));
    Step(1);
    EXPECT_EQ(Hits().at(0), 150);
    EXPECT_THAT(TakeWarnings(), ElementsAre());
}

TEST_F(SkillEffect, APassiveThatTriggersItselfIsStoppedAndLoggedOnce) {
    // Every hit sets off another strike, which hits again. Two actions would give two hits without
    // the passive; eight show that the chain runs a few rounds before it is cut. The second action
    // is cut too, but adds no second warning.
    StrikesWith<EffectPT>(HURT, 1);
    Step(1);
    Step(1);
    EXPECT_EQ(Hits().size(), 8U);
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

TEST_F(SkillEffect, ASkillThatCastsItselfIsStoppedAndLogged) {
    // Skill 91 casts skill 91 after every single use, so without a limit this step would never
    // return.
    Uses<EffectWSJBD>(1, EchoingSword);
    Step(1);
    EXPECT_EQ(TakeWarnings().size(), 1U);
}

} // namespace
} // namespace Qingya::Testing
