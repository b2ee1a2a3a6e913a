/*
 * Checks the screen that offers techniques after a level-up by tapping its cards and reading the
 * hero's stars. The fixture draws one offer, which a test may edit before GainLevels sends it.
 * GainLevels queues the offers as events, then releases the screen, so the offers are answered in
 * order.
 */
#include "views/home/technique_choice/GongFaSelectView.h"

#include "config/ConfigManager.h"
#include "game/roles/Events.h"
#include "game/techniques/Events.h"
#include "game/techniques/SkillSystem.h"
#include "support/views/MainScreenTest.h"

namespace Qingya::View {
namespace {

class TechniqueChoice : public Testing::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        RoamYear(1);
        offer = System<SkillSystem>().SpawnRadomSkill(Hero(), SkillSystem::OfferSize);
    }
    void GainLevels(const std::vector<std::vector<Skill>>& offers) {
        for (const auto& skills : offers) {
            Game().SendEvent(LevelUpEvent{skills});
        }
        Settle();
        EXPECT_FALSE(IsOpen<GongFaSelectView>()) << "An offer waits for its turn.";
        Game().SendEvent<OpenNextViewEvent>();
        Settle();
    }
    static const cfg::Skills::SkillCfg& RowOf(const Skill& skill) { return Config().Skill[skill.Id()]; }

    std::vector<Skill> offer;
};

TEST_F(TechniqueChoice, EachLevelOffersOneRedrawAndOneChoice) {
    offer[0].SetStar(1);
    offer[1].SetStar(2);
    offer[2].SetStar(3);
    GainLevels({offer, offer});
    Shot("Techniques");
    EXPECT_TRUE(window.Shows(RowOf(offer[1]).Desc2));
    // Cards with 1, 2 and 3 stars: the last two light a second star and only the last a third.
    EXPECT_EQ(window.FindAll("Star2").size(), 2U);
    EXPECT_EQ(window.FindAll("Star3").size(), 1U);
    window.TapAt({20, 20});
    ASSERT_TRUE(IsOpen<GongFaSelectView>());

    const auto& redraws = Heard<FillTreasureEvent>();
    Tap("换一批");
    EXPECT_FALSE(window.Find("换一批"));
    Settle();
    const Skill redrawn = redraws.at(0).skills.at(0);
    Tap(RowOf(redrawn).Name);
    EXPECT_EQ(Hero().SkillData().StarOf(redrawn.Id()), redrawn.Star());

    EXPECT_TRUE(window.Find("换一批"));
    // Read just before the tap, since the redrawn card taken earlier may be this same technique.
    const int stars = Hero().SkillData().StarOf(offer[2].Id());
    Tap(RowOf(offer[2]).Name);
    EXPECT_EQ(Hero().SkillData().StarOf(offer[2].Id()), stars + 1);
    EXPECT_FALSE(IsOpen<GongFaSelectView>());
}

TEST_F(TechniqueChoice, AnEmptyOfferGivesWayAndAShortOneHidesItsSpareCards) {
    // The empty offer is queued first and must be passed over, so the one card seen belongs to the
    // second.
    GainLevels({{}, {offer[0]}});
    EXPECT_EQ(window.FindAll("Desc1").size(), 1U);
    EXPECT_TRUE(window.Shows(RowOf(offer[0]).Name));
}

} // namespace
} // namespace Qingya::View
