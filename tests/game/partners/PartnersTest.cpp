/*
 * Checks the partners through a life: the bloodlines they are born with, favour and its levels,
 * joining the team, yearly growth, where they show up, and death. Most tests start a life, drive
 * PartnerSystem and read the partner or the model back. Queued rolls pin down the chances, and
 * event lists are taken before the action so that they record what it sends.
 */
#include "game/items/ItemSystem.h"
#include "game/items/PackageModel.h"
#include "game/partners/Events.h"
#include "game/team/TeamModel.h"
#include "support/game/CharacterTest.h"

#include <set>

namespace Qingya::GameLogic {
namespace {

using namespace testing;

class PartnerRules : public Testing::CharacterTest {
protected:
    static PartnerSystem& Rules() { return System<PartnerSystem>(); }
    static float Strength(int id) { return Friend(id)->GetFinalRoleAttrValue(AttrType::LD); }
};

TEST_F(PartnerRules, PartnersAreBornWithOneToThreeCommonBloodlines) {
    std::set<std::size_t> counts;
    for (int life = 0; life < 4; ++life) {
        StartLife();
        ASSERT_THAT(Model<PartnersModel>().Partner(), SizeIs(7));
        for (const PartnerPtr& partner : Model<PartnersModel>().Partner()) {
            counts.insert(partner->Bloods.size());
        }
    }
    // Four lives of seven partners give 28 draws, enough to expect each of the three counts.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));

    Friend(1)->AddBlood(StrongBlood);
    EXPECT_EQ(Strength(1), 20) << "a bloodline of the main character's does nothing for a partner";
}

TEST_F(PartnerRules, WuShiShengTiGivesMoreBloodlinesAndTechniques) {
    StartLife({BloodIds::WuShiShengTi});
    EXPECT_EQ(Final(AttrType::WW), 9);
    // Three is the most an ordinary birth gives; with this bloodline each partner has it.
    EXPECT_THAT(Model<PartnersModel>().Partner(), Each(Pointee(Field(&Partner::Bloods, SizeIs(3)))));
    EXPECT_EQ(Friend(1)->GetFinalRoleAttrValue(AttrType::TL), 3.5F);

    Befriend(1);
    EXPECT_THAT(Friend(1)->SkillData().Skills, SizeIs(4)) << "all that its heart method allows";
}

TEST_F(PartnerRules, FavourRisesOneLevelACallThroughAThresholdOfOneAndStopsAtTheLast) {
    StartLife();
    const auto& levels = Heard<FavoriteLevelUpEvent>();
    const PartnerPtr partner = Friend(1);
    struct Step {
        int Favour, Level, Left;
        float Strength;
    };
    // The thresholds are 10, 1 and 30. 9 is one short; 9 + 50 = 59 pays 10 and leaves 49, one
    // level only. Adding 0 still pays for the next levels: 48, then 18. At the last level the 99
    // is not even stored.
    for (const Step step :
         {Step{9, 0, 9, 20}, {50, 1, 49, 26}, {0, 2, 48, 26}, {0, 3, 18, 28}, {99, 3, 18, 28}}) {
        Rules().AddFavoriteXp(partner, step.Favour);
        EXPECT_EQ(partner->FavoriteLevel, step.Level);
        EXPECT_EQ(partner->Favorite, step.Left);
        EXPECT_EQ(Strength(1), step.Strength);
    }
    // A direct raise at the last level must do nothing: the total stays 3 and no fourth event is
    // sent.
    Rules().UpFavoriteLevel(partner);
    EXPECT_EQ(Model<PartnersModel>().GetAllPartnerFavoriteLevel(), 3);
    EXPECT_THAT(levels, AllOf(SizeIs(3), Each(Field(&FavoriteLevelUpEvent::SkillList, SizeIs(3)))));
}

TEST_F(PartnerRules, OnlyTheFirstLevelPutsAPartnerIntoTheTeam) {
    StartLife();
    Befriend(1);
    EXPECT_THAT(Model<TeamModel>().Members(), SizeIs(1));
    Model<TeamModel>().ReplaceTeam({});
    // The partner has been taken out of the team by now, and a further level must not put it back.
    Befriend(1);
    EXPECT_THAT(Model<TeamModel>().Members(), IsEmpty());
}

TEST_F(PartnerRules, CharmRaisesTheChanceOfDoubledGrowthAndOnlyFriendsAreAnnounced) {
    StartLife();
    Befriend(1);
    const auto& years = Heard<YearAttrGrowCritEvents>();
    Hero().SetValue(AttrType::ML, 4, AttrSource::Origin);

    // With ML at 4 the chance is 0.5 and the limit counts: 0.5 doubles partner 1's growth from 2
    // to 4, while 0.51 leaves partner 3 with 2.
    app.Rolls().Queue({0.5, 0.25, 0.51});
    Rules().NextYear();
    EXPECT_EQ(Strength(1), 26 + 4);
    EXPECT_EQ(Strength(2), 4);
    EXPECT_EQ(Strength(3), 2);

    app.Rolls().Queue({0.51});
    Rules().NextYear();
    ASSERT_THAT(years, SizeIs(2));
    // Partner 2 grew double as well but is no friend yet, so it is not named. The second year
    // sends its event although the list is empty.
    EXPECT_THAT(years[0].GrowCritPartner, ElementsAre("甲"));
    EXPECT_THAT(years[1].GrowCritPartner, IsEmpty());
}

TEST_F(PartnerRules, APartnerShowsByYearAndChanceUntilItHasTalkedOrItsFavourIsFull) {
    StartLife();
    Hero().SetValue(AttrType::ML, 4, AttrSource::Origin);
    const auto shownAfter = [&](double roll) {
        app.Rolls().Queue({roll});
        Rules().RefreshPartner();
        return Rules().GetShowPartners(1);
    };
    // Here the chance is 0.75 with the limit left out: a roll of 0.75 hides the partner and 0.74
    // shows it.
    EXPECT_THAT(shownAfter(0.75), IsEmpty());
    EXPECT_THAT(shownAfter(0.74), ElementsAre(Friend(1)));

    Friend(1)->plot.RoundTalkTimes = 1;
    // Having talked this year hides the partner even on the lowest roll. The new year clears that,
    // and partner 2 begins to show as well.
    EXPECT_THAT(shownAfter(0), IsEmpty());
    NextYear();
    EXPECT_THAT(shownAfter(0), ElementsAre(Friend(1), Friend(2)));

    Befriend(2);
    EXPECT_THAT(shownAfter(0), ElementsAre(Friend(1)));
}

TEST_F(PartnerRules, ADeadPartnerLeavesItsEquipmentToThePackage) {
    StartLife();
    auto& items = System<ItemSystem>();
    const std::vector worn{items.GenerateEquipmentByID(RedRing), items.GenerateEquipmentByID(GreenSword)};
    for (const EquipPtr& piece : worn) {
        Friend(1)->Equip(piece);
    }
    Rules().PartnerDead(1);
    // The second call finds no such partner and must not hand over the equipment again.
    Rules().PartnerDead(1);
    EXPECT_EQ(Model<PackageModel>().Equipments(), worn);
    EXPECT_EQ(Friend(1), nullptr);
    EXPECT_THAT(Model<PartnersModel>().Partner(), SizeIs(6));
}

} // namespace
} // namespace Qingya::GameLogic
