/*
 * Checks how techniques gain stars, what the stars add to attributes, and how the heart method
 * decides speed and which techniques count as its own. Learning goes through OnOkCommand as in
 * play, while heart methods are changed directly on SkillSystem. The tests then read final
 * attribute values, so a bonus that stacks where it should be replaced shows up as a wrong total.
 */
#include "game/techniques/Commands.h"
#include "game/techniques/Events.h"
#include "game/techniques/SkillSystem.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;

class Techniques : public Testing::CharacterTest {
protected:
    static SkillSystem& Rules() { return System<SkillSystem>(); }
    // An id given again raises that technique by a star, so both order and repeats matter.
    static void Learn(std::initializer_list<int> ids) {
        for (const int id : ids) {
            Game().SendCommand<OnOkCommand>(id);
        }
    }
};

TEST_F(Techniques, AnOfferHoldsTheNextStarOfWhatTheHeartMethodAllows) {
    StartLife();
    // The fourth SwordSkill changes nothing, because three stars is its limit.
    Learn({SwordSkill, SwordSkill, SwordSkill, SwordSkill, BodySkill, BodySkill});
    EXPECT_THAT(Hero().SkillData().Skills, ElementsAre(Skill(SwordSkill, 3), Skill(BodySkill, 2)));

    const auto& offers = Heard<FillTreasureEvent>();
    Game().SendCommand<RefreshGongFaCommand>();
    ASSERT_THAT(offers, SizeIs(1));
    // BodySkill goes from two stars to an offer of three, and the unlearned OneStarSkill is
    // offered at one. SwordSkill is full and left out.
    EXPECT_THAT(offers[0].skills, UnorderedElementsAre(Skill(BodySkill, 3), Skill(OneStarSkill, 1)));
    EXPECT_TRUE(offers[0].isEffect);
}

TEST_F(Techniques, ABodyTechniqueIsWorthExactlyItsCurrentStar) {
    StartLife();
    // Each pair is the whole bonus at that star, replacing the one before: the second star gives
    // 12, not 5 + 12, and the third drops the bone bonus of 4 again. The fourth round learns past
    // the limit and must leave 20.
    for (const auto& [strength, bone] : {std::pair{5, 0}, {12, 4}, {20, 0}, {20, 0}}) {
        Learn({BodySkill});
        EXPECT_EQ(Final(AttrType::LD), 10 + strength);
        EXPECT_EQ(Final(AttrType::GG), 10 + bone);
    }
}

TEST_F(Techniques, AStarWithoutAttributesIsLoggedAndKeepsTheBonusSoFar) {
    StartLife();
    Learn({OneStarSkill, OneStarSkill});
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
    EXPECT_EQ(Hero().SkillData().StarOf(OneStarSkill), 2);
    // Adding 0 touches QX without changing the expected sum, so 11 shows that the first star's
    // bonus still counts afterwards.
    Hero().AddValue(AttrType::QX, 0, AttrSource::Plot);
    EXPECT_EQ(Final(AttrType::QX), 10 + 1);
}

TEST_F(Techniques, HuangGuShengTiPaysForNewTechniquesButNotForStars) {
    StartLife({BloodIds::HuangGuShengTi});
    Learn({SwordSkill, BodySkill, SwordSkill});
    // Three lessons but two new techniques: the second SwordSkill is a star, so 7 is paid twice,
    // not three times.
    EXPECT_EQ(Final(AttrType::WX), 2 * 7);
}

TEST_F(Techniques, AHeartMethodBringsItsSpeedAndItsClass) {
    StartLife();
    Learn({SwordSkill, BodySkill, SectSkill});
    // Going back to Initial second shows that the speed is replaced. The number of own techniques
    // follows the method: SectSkill for Sect, the other two for Initial.
    for (const auto& [method, speed, ownSkills] :
         {std::tuple{XinFaIds::Sect, 1.5F, 1}, {XinFaIds::Initial, 1.0F, 2}}) {
        Rules().ChangeXinFa(Hero(), method);
        EXPECT_EQ(Final(AttrType::SPEED), speed);
        EXPECT_EQ(Rules().GetXinFaSkillNum(Hero()), ownSkills);
    }
}

TEST_F(Techniques, APartnerRefusesASecondHeartMethodAndKeepsItsSpeed) {
    StartLife();
    Partner& partner = *Friend(1);
    // The partner already has Sect, and the throw must come before anything is changed, as the
    // next two checks show.
    EXPECT_THROW(Rules().ChangeXinFa(partner, XinFaIds::Initial), std::logic_error);
    EXPECT_EQ(partner.Xinfa, XinFaIds::Sect);
    EXPECT_EQ(partner.GetFinalRoleAttrValue(AttrType::SPEED), 1.5F);
}

} // namespace
} // namespace Qingya::GameLogic
