/*
 * Plays whole dungeon runs through the game's commands and checks what they cost, what they pay
 * and how they end. Most tests lay out a corridor with EnterCorridor, open its cells with Tap or
 * Walk, and then compare the run's pools and the events heard. A run needs an entry before any
 * cell can be tapped, and a tap on an enemy creates a battle that Fight plays to its end. Pop-ups
 * hold back what follows them until ClosePopUp is called. The last tests cover the demon seals,
 * whose wins and defeats take a different course from those of the six-realm dungeons.
 */
#include "AdventureTest.h"
#include "adventure/buildings/Events.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/AdventureBase.h"
#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "game/helpers/StaticHelper.h"
#include "game/items/PackageModel.h"
#include "game/plots/Events.h"
#include "game/popups/Events.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/storage/GameStorageSystem.h"
#include "game/team/TeamModel.h"
#include "game/treasures/TreasureSystem.h"
#include "game/treasures/TreasuresModel.h"
#include "platform/core/Json.h"

#include <string_view>

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The main character has 100 attack, 100 shield and 500 health, strikes every second and has 3 move points.
class DungeonRun : public AdventureTest {
public:
    static constexpr int Tower = 101;       // six-realm, 5 energy
    static constexpr int DeadlyTower = 102; // six-realm, with monsters that cannot be beaten
    static constexpr int Seal = 201;
    static constexpr int DeadlySeal = 202;
    static constexpr int LastSeal = 205;

    // Enters a map that is one corridor, a letter a cell, numbered from 1. The first cell is the entry.
    void EnterCorridor(int id, std::string_view cells) {
        const OrderedMap<char, std::string> names{
            {'I', "ElementInit"},        {'.', "ElementEmpty"},       {'T', "ElementTeleport"},
            {'c', "ElementCommonEnemy"}, {'e', "ElementEliteEnemy"},  {'B', "ElementBoss"},
            {'X', "ElementBox"},         {'r', "ElementRedMedicine"}, {'b', "ElementBlueMedicine"}};
        std::vector<Node> nodes;
        for (int index = 1; const char cell : cells) {
            nodes.emplace_back(index, index == 1 ? 1 : 2, 1,
                               DungeonSeriszeHelper::GetNode({.TypeName = names.At(cell)}));
            ++index;
        }
        const auto map = std::make_shared<Dungeon>(id, std::move(nodes));
        // Links lead to the nodes inside Maps, so they are made only once the vector is complete
        // and in its final place.
        for (std::size_t i = 1; i < map->Maps.size(); ++i) {
            Node::Link(map->Maps[i - 1], Direction::North, map->Maps[i], Direction::South);
        }
        // The model keeps the first map it is given for an id within a life. This has to come
        // before the dungeon is first entered, or the generated map would stay.
        Model<DungeonsModel>().SetDungeon(map);
        ASSERT_TRUE(Enter(id));
    }

    std::shared_ptr<IAdventure> Enter(int id) {
        // The list keeps growing as events arrive, and is taken before the command so that the
        // answer lands in it. A refusal is answered too, with a null adventure.
        const auto& answers = Heard<EnterDungeonEvent>();
        Send<EnterDungeonCommand>(id);
        return answers.back().Adventure;
    }

    IAdventure& Run() { return *Model<DungeonsModel>().GetAdventure(); }
    bool IsInDungeon() { return Model<DungeonsModel>().GetAdventure() != nullptr; }
    Combat& Battle() { return *Model<CombatModel>().CurrentCombat; }
    void Tap(int index) { Send<ExploreNodeCommand>(index); }
    void Fight() { app.Await(System<CombatSystem>().UpdateCombat(Model<CombatModel>().CurrentCombat)); }
    void ClosePopUp() { Game().SendEvent<OpenNextViewEvent>(); }
    std::size_t Packed() { return Model<PackageModel>().Equipments().size(); }

    // Taps the cells in turn, and fights whatever is met.
    void Walk(int first, int last) {
        const auto& battles = Heard<StartCombatEvent>();
        for (int index = first; index <= last; ++index) {
            // Tap may add to the list, so comparing sizes tells whether this very cell started a
            // battle. Without the check, Fight would also run after empty cells.
            const std::size_t before = battles.size();
            Tap(index);
            if (battles.size() > before) {
                Fight();
            }
        }
    }
};

TEST_F(DungeonRun, AGeneratedMapIsClearedAndStaysSoAcrossARestart) {
    Hero().AddValue(AttrType::QX, 100'000, AttrSource::Plot);
    ASSERT_TRUE(Enter(Tower));
    const auto inReach = [this] {
        return std::ranges::find(Run().GetMaps(), AdventureNodeStatus::CanOpen, &AdventureNode::Status);
    };
    EXPECT_EQ(std::ranges::count(Run().GetMaps(), AdventureNodeStatus::CanOpen, &AdventureNode::Status), 1);
    EXPECT_EQ(inReach()->Line(), 1);
    EXPECT_FALSE(System<DungeonSystem>().IsPerfectComplete(Tower));

    const auto& results = Heard<CombatResultEvent>();
    // Each step opens one cell, so 80 steps clear the map exactly. The move points are refilled
    // every time, so that no step is paid for in health.
    for (int step = 0; step < 80; ++step) {
        ASSERT_NE(inReach(), Run().GetMaps().end());
        Run().GetMovePoint().ResetValue();
        const int index = inReach()->Index();
        Walk(index, index);
    }
    EXPECT_EQ(inReach(), Run().GetMaps().end());
    EXPECT_THAT(results, SizeIs(21));
    Send<ExitDungeonCommand>(Run().GetByElement(typeid(ElementTeleport)).at(0)->Index());
    // The 21 battles are 15 common enemies, 5 elites and a boss, which drop 1, 3 and 0 pieces
    // each. Leaving by a teleport keeps all 30.
    EXPECT_EQ(Packed(), 15U + 5 * 3);

    NextYear();
    const auto before = ToJsonText(Model<DungeonsModel>().GetDungeon(Tower)->ToData());
    Continue();
    EXPECT_EQ(ToJsonText(Model<DungeonsModel>().GetDungeon(Tower)->ToData()), before);
    EXPECT_TRUE(System<DungeonSystem>().IsPerfectComplete(Tower));
    EXPECT_EQ(System<DungeonSystem>().GetElementNum(Tower, typeid(ElementTeleport)), 3);

    StartLife();
    EXPECT_FALSE(System<DungeonSystem>().IsPerfectComplete(Tower));
}

TEST_F(DungeonRun, SixRealmDungeonsAreUsedOnceAYearInAll) {
    const auto run = Enter(Tower);
    EXPECT_EQ(Energy().Value, 15);
    EXPECT_FALSE(Enter(Tower));
    // Asking for a demon seal during a run hands back the current run instead of starting another.
    EXPECT_EQ(Enter(Seal), run);
    Send<ExitDungeonCommand>(IAdventure::ExitByEscape);
    EXPECT_FALSE(Enter(DeadlyTower));
    EXPECT_EQ(Energy().Value, 15);

    NextYear();
    Energy().Value = 4;
    // A refusal for want of energy does not use up the year's entry, as the same dungeon opens
    // once there is 5.
    EXPECT_FALSE(Enter(Tower));
    Energy().Value = 5;
    EXPECT_TRUE(Enter(Tower));
    EXPECT_EQ(Energy().Value, 0);
}

TEST_F(DungeonRun, ASweepPaysAndHandsOverLootThatIsNotYetPacked) {
    const auto& loot = Heard<EquipRewardEvent>();
    Send<BlitzDungeonCommand>(Seal);
    Energy().Value = 4;
    Send<BlitzDungeonCommand>(Tower);
    EXPECT_FALSE(System<DungeonSystem>().HasEnterLiuDao());
    Energy().Value = 5;
    Send<BlitzDungeonCommand>(Tower);

    const auto pieces = [](int count) { return Field(&EquipRewardEvent::Equips, SizeIs(count)); };
    // Refused sweeps are answered too, with an empty list: first the seal, then the tower at 4
    // energy. Only the one that was paid for gives 4 pieces, which travel in the event and stay
    // out of the package.
    EXPECT_THAT(loot, ElementsAre(pieces(0), pieces(0), pieces(4)));
    EXPECT_EQ(Energy().Value, 0);
    EXPECT_EQ(Packed(), 0U);
    EXPECT_TRUE(System<DungeonSystem>().HasEnterLiuDao());
}

TEST_F(DungeonRun, AchievementsMakeOnlyTheBestQualityLikelier) {
    // The bonus doubles red's weight, which lifts its draw of 0.5 to 0.71.
    std::vector<cfg::Items::EquipDropPair> weights(2);
    weights[0].Quality = cfg::Items::EQuality::GREEN;
    weights[1].Quality = cfg::Items::EQuality::RED;
    weights[0].Value = weights[1].Value = 1;
    // Red's draw of 0.5 at weight 2 counts as its square root, about 0.707. Green's 0.7 falls just
    // below that and 0.72 just above, so the pick changes between the two rounds.
    for (const auto& [greenDraw, equipId] : {std::pair{0.7, 2}, {0.72, 1}}) {
        app.Rolls().Queue({greenDraw, 0.5});
        EXPECT_EQ(System<DungeonSystem>().GetDropEquipments(weights, 1).at(0)->Id, equipId);
    }
}

TEST_F(DungeonRun, OnlyCellsInReachAnswerAndTeleportsAndBeatenEnemiesAreFree) {
    const auto& teleports = Heard<OpenTeleportEvent>();
    EnterCorridor(Tower, "ITc.");
    // Cell 2 is out of reach before the entry is opened, 99 does not exist, and the second tap on
    // 1 finds it open already. Only the first tap on 1 costs a point, from 3 to 2.
    for (const int index : {2, 99, 1, 1}) {
        Tap(index);
    }
    EXPECT_THAT(teleports, IsEmpty());
    EXPECT_EQ(Run().GetMovePoint().Value, 2);
    Walk(2, 3);
    EXPECT_THAT(teleports, ElementsAre(Field(&OpenTeleportEvent::Index, 2)));
    EXPECT_EQ(Run().GetMovePoint().Value, 1);

    Send<ExitDungeonCommand>(2);
    NextYear();
    Enter(Tower);
    const auto& battles = Heard<StartCombatEvent>();
    Walk(1, 3);
    EXPECT_THAT(battles, IsEmpty());
    // The kept map remembers the beaten enemy, so only the entry is paid for, and cell 4, at
    // position 3, comes into reach without a battle.
    EXPECT_EQ(Run().GetMovePoint().Value, 2);
    EXPECT_EQ(Run().GetMaps()[3].Status, AdventureNodeStatus::CanOpen);
}

TEST_F(DungeonRun, AnExhaustedPartyWalksItselfToDeathAndIsRevived) {
    const auto& defeats = Heard<DungeonFailEvent>();
    const auto& battles = Heard<StartCombatEvent>();
    const auto& closed = Heard<ExitComWindowViewEvent>();
    EnterCorridor(Tower, "I..rbc");
    Walk(1, 3);
    // The 3 move points are spent by now, so each further step costs 100 health. With 40 left, the
    // party survives cell 4 only through the 250 it gains there.
    Run().GetHp().Value = 40;
    Run().GetShield().Value = 10;
    Walk(4, 5); // The medicine is taken before the step is paid for.
    EXPECT_EQ(Run().GetHp().Value, 40 + 250 - 100 - 100);
    EXPECT_EQ(Run().GetShield().Value, 60);

    // The 90 health left cannot pay for this step, so the run is lost before the enemy is met.
    Tap(6);
    EXPECT_THAT(defeats, ElementsAre(Field(&DungeonFailEvent::isEnqueue, false)));
    EXPECT_THAT(battles, IsEmpty());

    StaticHelper::Instance().BFreeAD = true;
    Send<DungeonAgainLifeCommand>();
    EXPECT_EQ(Run().GetHp().Value, 90);
    EXPECT_EQ(Run().GetShield().Value, 100); // Added to what was left, up to the maximum.
    EXPECT_EQ(Run().GetMovePoint().Value, 2);
    EXPECT_THAT(closed, SizeIs(1));
}

TEST_F(DungeonRun, ALostBattleLeavesTheEnemyStandingAndARevivePaysBackItsPrice) {
    const auto& defeats = Heard<DungeonFailEvent>();
    const auto& results = Heard<CombatResultEvent>();
    EnterCorridor(DeadlyTower, "Ic");
    Run().GetHp().Value = 321;
    Walk(1, 2);
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_FALSE(results[0].isWin || results[0].Items);
    EXPECT_THAT(defeats, ElementsAre(Field(&DungeonFailEvent::isEnqueue, true)));
    EXPECT_EQ(Run().GetMaps()[1].Status, AdventureNodeStatus::CanOpen);

    System<DungeonSystem>().DungeonAgainLife();
    // Health as it stood before the battle; the two steps were covered by move points and took
    // none of it.
    EXPECT_EQ(Run().GetHp().Value, 321);
    EXPECT_EQ(Run().GetShield().Value, 100);
}

TEST_F(DungeonRun, EnemiesGrowAndPayByTheirKind) {
    const auto& results = Heard<CombatResultEvent>();
    EnterCorridor(Tower, "IceB");
    Tap(1);
    Run().GetMovePoint().Value = 3;
    // Monsters have 100 health, the boss 200. The difficulty adds 0.5 and the line 0.5.
    const struct {
        FighterType Type;
        int Slot;
        float Hp;
        std::size_t Drops;
        float Xp;
    } enemies[] = {{FighterType::Common, 2, 200, 1, 1},
                   {FighterType::Elite, 2, 350, 3, 2},
                   {FighterType::Boss, 1, 300, 0, 3}};
    for (int index = 2; const auto& enemy : enemies) {
        Tap(index++);
        // Read before the fight, while the monsters are still at full health. For the common one
        // that is 100 * (1 + 0.5 + 0.5) = 200.
        const TeamInfo monsters = System<CombatSystem>().GetCurrentCombatInfo().DefendTeam;
        EXPECT_EQ(monsters.FightObjects.at(0).FighterType, enemy.Type);
        EXPECT_EQ(monsters.FightObjects.at(0).Index, enemy.Slot);
        EXPECT_EQ(monsters.HP, (Vec2{enemy.Hp, enemy.Hp}));
        Fight();
        EXPECT_EQ(results.back().Items.value_or(std::vector<int>{}).size(), enemy.Drops);
        EXPECT_EQ(results.back().Xp.x, enemy.Xp);
    }
    EXPECT_EQ(Hero().Xp, 6);
}

TEST_F(DungeonRun, AWinRestoresShieldAndTheMaximaFollowTheMainCharacter) {
    NextYear();
    Continue();
    EnterCorridor(Tower, "Ic");
    Hero().AddValue(AttrType::SHIELDRECOVER, 0.5F, AttrSource::Plot);
    Hero().AddValue(AttrType::GG, 180, AttrSource::Plot);
    // Raising the maximum from 100 to 1000 does not fill the shield, which stays at 100 until the
    // win adds 300.
    EXPECT_EQ(Run().GetShield().MaxValue, 1000);
    EXPECT_EQ(Run().GetShield().Value, 100);
    Walk(1, 2); // The monster lands one hit of 20.
    EXPECT_EQ(Run().GetShield().Value, 100 - 20 + 300);
}

TEST_F(DungeonRun, WhatIsCarriedOutDependsOnTheWayOut) {
    for (const auto& [exit, kept] :
         {std::pair{5, 5U}, {IAdventure::ExitByEscape, 2U}, {IAdventure::ExitByDefeat, 0U}}) {
        // A new life clears the package, the stored corridor and the yearly entry. Without it the
        // second round could not enter the tower.
        StartLife();
        EnterCorridor(Tower, "IcceT");
        // The loot is 1 + 1 + 3 pieces. The way out is given either as the index of the teleport
        // cell, here 5, or as one of the constants.
        Walk(1, 5);
        ASSERT_THAT(Run().getEquips(), SizeIs(5));
        Send<ExitDungeonCommand>(exit);
        EXPECT_EQ(Packed(), kept);
        EXPECT_FALSE(IsInDungeon());
    }
}

TEST_F(DungeonRun, ABoxGivesItsTreasureAtOnceOrNothingWhenItIsOwned) {
    const auto& cards = Heard<TreasureRewardEvent>();
    EnterCorridor(Tower, "IXX");
    Walk(1, 3);
    // Two boxes are opened but only one card is shown, as 511 is owned from the first box on. The
    // box that gave nothing still counts towards completion.
    EXPECT_THAT(cards, ElementsAre(Field(&TreasureRewardEvent::Ids, ElementsAre(511))));
    EXPECT_TRUE(Model<TreasuresModel>().GetTreasure(511));
    EXPECT_TRUE(System<DungeonSystem>().IsPerfectComplete(Tower));
}

TEST_F(DungeonRun, BloodlinesReshapeThePools) {
    StartLife({BloodIds::ShiXueMoTi, BloodIds::ZhenWuXianTi});
    EnterCorridor(Tower, "I");
    EXPECT_EQ(Run().GetHp().Value, 1000);
    EXPECT_EQ(Run().GetShield().Value, 20);
    EXPECT_EQ(Run().GetMovePoint().Value, 33);

    StartLife({BloodIds::QiXueShengTi});
    EnterCorridor(Tower, "Ir");
    Run().GetHp().Value = 100;
    Walk(1, 2);
    EXPECT_EQ(Run().GetHp().Value, 250);
    EXPECT_EQ(Run().GetShield().Value, 150);
}

TEST_F(DungeonRun, ThePartyBringsItsSkillsRevivesAndPartnersIntoBattle) {
    StartLife({BloodIds::BuSiMingWangTi});
    System<TreasureSystem>().AddTreasure(TreasureIds::YinSiJia);
    Hero().SkillData().Skills = {GameLogic::Skill(13, 1),
                                 GameLogic::Skill(12, 2)}; // 13 acts only on learning
    const PartnerPtr partner = Friend(1);
    partner->AddValue(AttrType::DAMAGEREDUCE, 0.25F, AttrSource::Plot);
    Hero().AddValue(AttrType::ATTKP, 0.5F, AttrSource::Plot);
    Hero().AddValue(AttrType::DAMAGEREDUCE, 0.125F, AttrSource::Plot);
    partner->SkillData().Skills = {GameLogic::Skill(11, 1)};
    Model<TeamModel>().AddPartnerIntoTeam(partner);
    EnterCorridor(Seal, "Ic");
    // Tapped one by one, because Walk would fight the battle to its end and leave no opening state
    // to inspect.
    Tap(1);
    Tap(2);

    const TeamInfo party = System<CombatSystem>().GetCurrentCombatInfo().AttackerTeam;
    ASSERT_THAT(party.FightObjects, SizeIs(2));
    EXPECT_EQ(party.FightObjects[0].FighterType, FighterType::MainRole);
    EXPECT_EQ(party.FightObjects[0].Index, 1);
    // Learned, the treasure's, the bloodline's and, for want of a main skill, the heart method's.
    EXPECT_THAT(party.FightObjects[0].skillIds, ElementsAre(12, 14, 15, 10));
    EXPECT_EQ(party.FightObjects[1].Index, 0);
    EXPECT_THAT(party.FightObjects[1].skillIds, ElementsAre(11));
    EXPECT_EQ(party.HP.y, 550);
    // The party shares the sum of its members' reductions, 0.25 + 0.125. These fractions are exact
    // in binary, so the floats can be compared for equality.
    EXPECT_EQ(Battle().Attacker.DamageReduce, 0.375F);
    // Skill 12 is at level 2, so its parameters are the second entry, at position 1.
    EXPECT_EQ(Battle().Attacker.FightObjectList[0].skills[0].EffectParam,
              Config().Skill.Get(12).EffectParam[1].get());
    EXPECT_THAT(Battle().Attacker.RevivePercents, ElementsAre(0.4F, 0.4F));
    for (const AttrType bonus : CombatModel::ZeroAttrTypes) {
        EXPECT_EQ(Battle().Attacker.FightObjectList[0].attrs[bonus], 0);
    }
    EXPECT_EQ(Battle().Defender.TeamClass, TeamClass::TianMo);
}

TEST_F(DungeonRun, ABattleFollowsTheScaledClockFromItsCreation) {
    const auto& actions = Heard<CombatDoActionEvent>();
    EnterCorridor(Tower, "Ic");
    // The clock already stands at 5 when the battle is created, so a battle that counted from the
    // start of the application would act too early.
    app.Advance(5);
    Tap(1);
    Tap(2);
    app.Advance(0.5F);
    App().SetTimeScale(2);
    Detach(App(), System<CombatSystem>().UpdateCombat(Model<CombatModel>().CurrentCombat));
    // Before the update began 0.5 had passed, and 0.2 at double speed adds 0.4. The sum of 0.9 is
    // short of the one second between strikes; the next 0.1 brings it to 1.1.
    app.Advance(0.2F);
    EXPECT_THAT(actions, IsEmpty());
    app.Advance(0.1F);
    EXPECT_THAT(actions, SizeIs(1));
}

TEST_F(DungeonRun, WhatBattlesLoadStaysUntilTheRunEnds) {
    Assets().AddText("Fx_Sword", "");
    EnterCorridor(Tower, "I");
    for (int battle = 0; battle < 2; ++battle) {
        EXPECT_TRUE(app.Await(System<CombatSystem>().LoadAssetAsync<TextAsset>("Fx_Sword")));
    }
    EXPECT_TRUE(Velk::ResManager::IsLoaded("Fx_Sword"));
    Send<ExitDungeonCommand>(IAdventure::ExitByEscape);
    EXPECT_FALSE(Velk::ResManager::IsLoaded("Fx_Sword"));
}

TEST_F(DungeonRun, ABattleOnACellThatIsNotThereEndsTheRun) {
    const auto& closed = Heard<ExiteCombatEvent>();
    const auto run = std::dynamic_pointer_cast<AdventureBase>(Enter(Tower));
    // Cells run from 1 to 80. The pointer held by the test keeps the adventure alive while this
    // call ends its own run.
    run->StartCombat(81, FighterType::Common);
    EXPECT_THAT(closed, SizeIs(1));
    EXPECT_FALSE(IsInDungeon());
}

TEST_F(DungeonRun, DoubleSpeedLastsThroughASaveButNotIntoTheNextLife) {
    const DateTime end(2026, 3, 15, 12, 30, 0);
    Model<CombatModel>().SpeedUpEndTime = end;
    NextYear();
    Continue();
    EXPECT_EQ(Model<CombatModel>().SpeedUpEndTime, end);
    StartLife();
    EXPECT_EQ(Model<CombatModel>().SpeedUpEndTime, DateTime());
}

TEST_F(DungeonRun, ADemonBossOffersItsTreasuresAndThenTheRunEndsEmptyHanded) {
    const auto& wins = Heard<DungeonTianMoWinEvent>();
    const auto& offers = Heard<OpenDungeonTreasureViewEvent>();
    EnterCorridor(Seal, "I....cB");
    Walk(1, 6);
    // Six cells have been opened and all 3 points remain, so steps in a demon seal cost none.
    EXPECT_EQ(Run().GetMovePoint().Value, 3);
    EXPECT_THAT(wins, IsEmpty());
    Walk(7, 7);
    EXPECT_THAT(wins, SizeIs(1));
    EXPECT_THAT(offers, IsEmpty());

    // The offer waits until the pop-up of the win is closed, and the end of the run waits for the
    // offer.
    ClosePopUp();
    ASSERT_THAT(offers, SizeIs(1));
    EXPECT_THAT(offers[0].TreasureIds, UnorderedElementsAre(512, 513));
    EXPECT_TRUE(IsInDungeon());
    ClosePopUp();
    EXPECT_FALSE(IsInDungeon());
    EXPECT_EQ(Packed(), 0U);
    EXPECT_TRUE(System<GameStorageSystem>().IsHasData());
}

TEST_F(DungeonRun, TheLastBossEndsTheGameEvenWithNoTreasureLeftToOffer) {
    const auto& offers = Heard<OpenDungeonTreasureViewEvent>();
    const auto& endings = Heard<ShowEndPlotEvent>();
    System<TreasureSystem>().AddTreasure(512);
    System<TreasureSystem>().AddTreasure(513);
    EnterCorridor(LastSeal, "IB");
    Walk(1, 2);
    // With 512 and 513 owned there is nothing to offer, so closing one pop-up leads straight to
    // the ending, after which no save is left.
    ClosePopUp();
    EXPECT_THAT(offers, IsEmpty());
    EXPECT_FALSE(IsInDungeon());
    EXPECT_THAT(endings, SizeIs(1));
    EXPECT_FALSE(System<GameStorageSystem>().IsHasData());
}

TEST_F(DungeonRun, AnyDefeatInADemonSealLeadsToTheAfterlife) {
    const auto& afterlife = Heard<OpenHeavenViewEvent>();
    const auto& defeats = Heard<DungeonFailEvent>();
    EnterCorridor(DeadlySeal, "Ic");
    Walk(1, 2);
    EXPECT_THAT(afterlife, IsEmpty());
    ClosePopUp();
    EXPECT_THAT(afterlife, SizeIs(1));
    // This defeat is not announced by DungeonFailEvent, and the run stays current until a new life
    // starts.
    EXPECT_THAT(defeats, IsEmpty());
    EXPECT_TRUE(IsInDungeon());
    StartLife();
    EXPECT_FALSE(IsInDungeon());
}

} // namespace
} // namespace Qingya::Testing
