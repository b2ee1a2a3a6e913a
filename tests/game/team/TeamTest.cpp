/*
 * Checks how the battle team, a map from position to partner, is filled by new friends, replaced
 * by a save and edited in a view model. Results are read back from the models after commands and
 * system calls have run. Bloodline bonuses are worked out by steps separate from the save, so one
 * test follows them through both.
 */
#include "game/team/Commands.h"
#include "game/team/TeamViewModel.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;

class BattleTeam : public Testing::CharacterTest {
protected:
    static const TeamMembers& Members() { return Model<TeamModel>().Members(); }

    // The steps of the team editor's save button.
    static void SaveFromEditor(const TeamMembers& team) {
        // Members() still holds the old team here, so this must run before the command replaces
        // it. The new team is passed explicitly for the same reason.
        System<PartnerSystem>().ClearPartnerAddAttr(Members());
        System<TeamSystem>().CheckAndAddBloodAttr(team);
        Game().SendCommand<SaveTeamCommand>(team);
    }
};

TEST_F(BattleTeam, NewFriendsTakeTheFirstFreePositionWhileThereIsOne) {
    StartLife();
    for (int id = 1; id <= 6; ++id) {
        Befriend(id);
    }
    // Position 2 is not handed out, so friends 1 to 5 stand at 1, 3, 4, 5 and 6, and friend 6
    // finds no room. The argument is a partner's id: friend 2 leaves position 3, which friend 7
    // then takes, while friend 6 is not moved up.
    Model<TeamModel>().PartnerDead(2);
    Befriend(7);
    EXPECT_THAT(Members(), UnorderedElementsAre(Pair(1, Friend(1)), Pair(3, Friend(7)), Pair(4, Friend(3)),
                                                Pair(5, Friend(4)), Pair(6, Friend(5))));
}

TEST_F(BattleTeam, SavingDropsStrangersRepeatsAndUnknownPositions) {
    StartLife();
    Befriend(1);
    Befriend(2);
    const auto& toasts = Heard<SaveTeamToast>();
    // Entries count in the order written: friend 1 stays at 5 and the repeat at 1 goes. Position 2
    // is unknown, friend 3 was not befriended, and position 4 holds null.
    Game().SendCommand<SaveTeamCommand>(
        TeamMembers{{5, Friend(1)}, {1, Friend(1)}, {2, Friend(2)}, {3, Friend(3)}, {4, nullptr}});
    EXPECT_THAT(Members(), ElementsAre(Pair(5, Friend(1))));
    EXPECT_THAT(toasts, SizeIs(1));
}

TEST_F(BattleTeam, TheTeamBloodlinesFollowItsSizeWithoutStacking) {
    StartLife({BloodIds::BenYuanShengTi, BloodIds::TianShaZhiTi});
    Friend(2)->AddBlood(BloodIds::BenYuanShengTi);
    const auto bonuses = [] {
        return std::tuple(Final(AttrType::LD) - 10, Final(AttrType::GG) - 10,
                          Friend(2)->GetRoleAttr(AttrType::LD)->Contribution("Blood1031"));
    };
    EXPECT_THAT(bonuses(), FieldsAre(10, 10, 0));
    Befriend(1);
    Befriend(2);
    // LD grows by 10 a head with the hero counted, so two friends give 30, while GG keeps its 10
    // only with an empty team.
    EXPECT_THAT(bonuses(), FieldsAre(30, 0, 30));

    Model<TeamModel>().PartnerDead(1);
    EXPECT_THAT(bonuses(), FieldsAre(30, 0, 30)) << "a death is no change of team";
    SaveFromEditor({{6, Friend(2)}});
    EXPECT_THAT(bonuses(), FieldsAre(20, 0, 20));
    SaveFromEditor({});
    EXPECT_THAT(bonuses(), FieldsAre(10, 10, 0));
}

TEST_F(BattleTeam, TheEditorTogglesPartnersInAndOutWithoutShiftingTheOthers) {
    StartLife();
    auto& editor = Model<TeamViewModel>();
    editor.SetMembers({{4, Friend(2)}, {1, Friend(1)}});
    // Friends 3, 4 and 5 take positions 3, 5 and 6, friend 6 finds the team full, and friend 2,
    // already in, is taken out of 4.
    for (const int id : {3, 4, 5, 6, 2}) {
        editor.AddItemToData(Friend(id));
    }
    EXPECT_THAT(editor.ToMembers(),
                ElementsAre(Pair(1, Friend(1)), Pair(3, Friend(3)), Pair(5, Friend(4)), Pair(6, Friend(5))));
    // These are slot indexes, not positions: 1, 3, 4, 5, 6 become 0 to 4, so position 5 gives 3
    // and the freed position 4 gives 2.
    EXPECT_EQ(editor.AllChcek(Friend(4)), 3);
    EXPECT_EQ(editor.AllChcek(Friend(6)), -1);
    EXPECT_EQ(editor.freePosition, 2);
}

} // namespace
} // namespace Qingya::GameLogic
