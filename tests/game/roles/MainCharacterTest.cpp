/*
 * Tests how the main character's attributes, bloodlines and levels are worked out. Most tests set
 * a stored value with SetValue or AddValue, each under a source such as Origin or Plot, and
 * compare it with what Final makes of it. Sources matter because bonuses may answer to one and not
 * to another. Expected sums are written out in parts to show where each part comes from.
 */
#include "adventure/tribulation/DuJieSystem.h"
#include "game/resources/ResModel.h"
#include "game/roles/Events.h"
#include "game/roles/MainCharacterSystem.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;
using enum AttrType;

using MainCharacter = Testing::CharacterTest;

TEST_F(MainCharacter, IsBornWithItsBloodlinesInOrderOfEffect) {
    StartLife({BloodIds::TianShaZhiTi, PlotBlood, StaminaBlood, 404, StrongBlood});

    // The bloodlines are sorted, not kept as given. The unknown 404 stays in the list, but below
    // it adds nothing and is missing from the count by quality, which holds 2 + 1 + 1 = 4 of the
    // 5.
    EXPECT_THAT(Hero().Bloods,
                ElementsAre(404, StaminaBlood, StrongBlood, PlotBlood, BloodIds::TianShaZhiTi));
    EXPECT_EQ(Final(LD), 10 + 5);
    EXPECT_EQ(Final(GG), 10 + 10);
    EXPECT_EQ(Final(SPEED), 1);
    EXPECT_EQ(Model<ResModel>().Energy.MaxValue, 20 + 3);
    EXPECT_EQ(Model<ResModel>().Energy.Value, 20 + 3);

    const auto byQuality = Model<MainCharacterModel>().GetDictByBloods();
    EXPECT_THAT(byQuality, UnorderedElementsAre(Pair(cfg::TypeQuality::B, 2), Pair(cfg::TypeQuality::A, 1),
                                                Pair(cfg::TypeQuality::SS, 1)));
}

TEST_F(MainCharacter, EveryPlotRewardAndNothingElsePaysTheBloodlineBonus) {
    StartLife({PlotBlood});
    Hero().AddValue(LD, 10, AttrSource::Plot);
    EXPECT_EQ(Final(LD), 10 + 10 + 3);
    Hero().AddValue(LD, -15, AttrSource::Plot);
    Hero().AddValue(LD, 1, AttrSource::Equip);
    // The two plot amounts come to 10 - 15 = -5, which counts as 0, while each of them pays the
    // bonus of 3. The amount from equipment pays none.
    EXPECT_EQ(Final(LD), 10 + 0 + 6 + 1);
}

TEST_F(MainCharacter, AGrantGainsAtMostTwoLevelsAndKeepsTheRest) {
    StartLife();
    auto& system = System<MainCharacterSystem>();
    const auto& levels = Heard<LevelUpEvent>();
    const auto& redraws = Heard<RefreshRoleViewEvent>();
    Hero().SetValue(WX, 33, AttrSource::Origin);
    // WX works as a percentage: 10 and 33% give 13.3, kept as 13. Later 400 and 50% give 600.
    EXPECT_EQ(system.AddXp(10), 13);
    EXPECT_EQ(Hero().Level, 1);

    Hero().SetValue(WX, 50, AttrSource::Origin);
    EXPECT_EQ(system.AddXp(400), 600);
    EXPECT_EQ(Hero().Level, 3);
    // The 313 left would pay for another level, but one grant stops at two. Even a grant of 0 then
    // collects it.
    EXPECT_EQ(Hero().Xp, 613 - 100 - 200);
    EXPECT_THAT(levels, AllOf(SizeIs(2), Each(Field(&LevelUpEvent::SkillList, SizeIs(3)))));
    EXPECT_THAT(redraws, SizeIs(2));

    for (const int grant : {0, 5000}) {
        system.AddXp(grant);
        EXPECT_EQ(Hero().Level, 4);
        // At the last level -1 stands for both the experience and the need, and further grants
        // change nothing.
        EXPECT_EQ(Hero().Xp, -1);
        EXPECT_EQ(Hero().GetNexLvXp(), -1);
    }
}

TEST_F(MainCharacter, ATreasureMultipliesOnceTheStoredValueMeetsItsCondition) {
    StartLife();
    System<TreasureSystem>().AddTreasure(StrengthCharm);
    Hero().SetValue(LD, 99, AttrSource::Origin);
    Hero().SetValue(LDP, 1, AttrSource::Origin);
    // The final 198 is well past 100, but the condition looks at the stored 99. At a stored 100
    // the charm joins in and the result is 300.
    EXPECT_EQ(Final(LD), 198);

    Hero().SetValue(LD, 100, AttrSource::Origin);
    EXPECT_EQ(Final(LD), 300);
    EXPECT_EQ(Hero().GetFinalShowString(ATTK), "150");
    EXPECT_EQ(Final(GG), 10);
}

TEST_F(MainCharacter, ShenWangTiTurnsWholeThousandsOfStonesIntoAttack) {
    StartLife({BloodIds::ShenWangTi});
    Hero().SetValue(LD, 100, AttrSource::Origin);
    // 999 stones hold no whole thousand and add nothing; 2999 hold two and add 2.
    for (const auto& [stones, attack] : {std::pair{999, 100.0F}, {2999, 102.0F}}) {
        Model<ResModel>().Stone.Value = stones;
        EXPECT_FLOAT_EQ(Final(ATTK), attack);
        EXPECT_EQ(Final(LD), 100);
    }
}

TEST_F(MainCharacter, AscensionAttributesAskForATribulationCheckInNewAndContinuedLives) {
    StartLife();
    for (int life = 0; life < 2; ++life) {
        // Each continued life is a new application, so the events have to be listened for anew.
        // The five additions below lead to only four checks.
        const auto& checks = Heard<DuJieSystem::DuJieCheckEvent>();
        for (const AttrType type : {LD, GG, QX, LDP, WX}) {
            Hero().AddValue(type, 1, AttrSource::Plot);
        }
        EXPECT_THAT(checks, SizeIs(4));
        SaveAndContinue();
    }
}

} // namespace
} // namespace Qingya::GameLogic
