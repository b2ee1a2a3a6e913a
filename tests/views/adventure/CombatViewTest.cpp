/*
 * Tests the battle screen, the result screen after it and the styling of skills. Most battles are
 * staged: Stage creates one in the model, opens CombatView on it and stops the routine that fights
 * it, after which the test writes the records and sends them with Cast. Others are walked into and
 * fought to the end while the numbers in flight are watched. Time moves by stepping the
 * application, so a check made straight after Cast sees what the view does before any frame.
 */
#include "views/adventure/combat/CombatView.h"

#include "DungeonScreenTest.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/NodeElement.h"
#include "config/ConfigManager.h"
#include "framework/frame/RoutineManager.h"
#include "framework/manager/audio/AudioManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/team/TeamModel.h"
#include "platform/canvas/Screen.h"
#include "views/adventure/combat/CombatResultView.h"
#include "views/adventure/combat/SkillStyle.h"

namespace Qingya::Testing {
namespace {

using namespace View;
using testing::ElementsAre;
using testing::IsEmpty;

class CombatScreen : public DungeonScreenTest {
protected:
    // The party is the screen's AttackTeam and the enemies its DefenderTeam, whoever casts.
    // Anchors are named after the side over which their numbers fly: a blow on the party shows at
    // an attackerHit anchor.
    static constexpr int Party = 1;
    static constexpr int Enemies = 2;
    // Slots count from 0, so this is the second. Cast names it for either team, which fits the
    // boss too: Stage puts it second of three.
    static constexpr int HeroSlot = 1;
    // The skills are told apart by how their records land: with one hit of an animation, with two,
    // or within Cast itself. Tests of the last kind read the bars without stepping a frame, so
    // another id here needs the same timing.
    static constexpr int OneBlowSkill = 1;
    static constexpr int TwoBlowSkill = 605;
    static constexpr int UnanimatedSkill = 101;
    static constexpr int Dizzy = 1;
    static constexpr int Spirit = 1001;

    // Looks the controller up on each call, and needs CombatView to be open: without it the view
    // is null and is dereferenced all the same.
    static CombatViewController& Screen() {
        return *UI().GetSingletonView<CombatView>()->ViewObject()->Get<CombatViewController>();
    }

    // The hero against a boss, with the battle held so that the test writes the records.
    void Stage() { Stage({}, {0, Config().Dungeon.Get(BeastRealm).BossId, 0}, FighterType::Boss); }
    // The hero with partners at these places in the team, against these monsters.
    void Stage(const std::vector<int>& partnerPositions, const std::vector<int>& monsters, FighterType type) {
        GameLogic::Party party{{TeamModel::MainRolePosition, Model<MainCharacterModel>().SharedMainRole()}};
        // Partners are numbered from 1 in the order of the places: {4, 6} puts partner 1 at place
        // 4 and partner 2 at place 6. The hero's own place must not be among them, or the partner
        // would replace the hero.
        for (int partner = 1; const int position : partnerPositions) {
            party[position] = Friend(partner++);
        }
        // The pools are fixed here, so the party starts at 1000/1000 with no shield whatever the
        // hero's attributes are, and a test can write the remaining health as plain numbers.
        System<CombatSystem>().CreateNewCombat(party, monsters, std::make_shared<MaxValueRes>(1000),
                                               std::make_shared<MaxValueRes>(0), BeastRealm, 1, type,
                                               TeamClass::Common, 1);
        Model<CombatModel>().CurrentCombat->time = std::numeric_limits<float>::max();
        const auto& steps = Heard<CombatUpdateMoveSlotEvent>();
        Open<CombatView>();
        // The first move-slot event shows that the battle is under way. Stopping the routine
        // before that could find nothing to stop, and real blows would then mix with the test's
        // records.
        ASSERT_TRUE(app.StepUntil([&] { return !steps.empty(); }));
        Velk::RoutineManager::Instance()->StopRoutineById("combat");
    }

    void Cast(int team, int skillId, std::vector<IPlayInfo> records) {
        const std::array skills{SkillDamageInfo{.FromIndex = HeroSlot,
                                                .FromTeam = team,
                                                .PlayInfos = std::move(records),
                                                .SkillId = skillId,
                                                .Star = 1}};
        Game().SendEvent(CombatDoActionEvent{.CastIndex = HeroSlot, .infos = skills, .TeamIndex = team});
    }

    // The amount is what the number shows and hpLeft is what the bar will read; neither is worked
    // out from the other. BlowOnParty(100, 900) draws 100 and sets the bar to 900/1000.
    static DamageInfo BlowOnParty(int amount, int hpLeft) {
        return {.Hp = amount,
                .RealHp = hpLeft,
                .attackTeam = Enemies,
                .attackIndex = 1,
                .TargetTeamIndex = Party};
    }

    // The numbers in flight; those that have faded wait there to be shot again.
    static std::vector<std::string> NumbersAt(const std::string& anchor) {
        std::vector<std::string> numbers;
        for (const auto& number : Screen().CombatEffectController->ShootTextRoot->Get(anchor)->Children()) {
            // A faded number stays as an inactive child, to be used again. The texts therefore
            // come in the order of the children, which need not be the order of the shots.
            if (number->ActiveSelf()) {
                numbers.push_back(number->Get<Text>()->GetText());
            }
        }
        return numbers;
    }

    std::string PartyHp() { return TextOf("AttackTeam/Bars/Hp/Text"); }

    // Every number in flight over one side: by a fighter of that side, clear of the middle of an empty slot
    // beside it, and clear of the numbers from other anchors. Line boxes are taller than what they draw, so
    // two of them may touch by a few units.
    static void ExpectByTheirFightersAndApart(std::string_view side) {
        // A number steps aside from one in its way.
        constexpr float Beside = 100;
        constexpr float Leading = 4;
        const auto rectOf = [](const SceneObject& object, float grow) {
            // Grows by that much on each side: with 100, a slot 120 wide becomes 320, and with -4
            // a number 60 wide becomes 52. The rectangle is laid around the position, which is
            // taken as the object's middle.
            const Vec2 size = object.Size() + Vec2{grow, grow} * 2;
            return Rect{object.WorldPosition().x - size.x / 2, object.WorldPosition().y - size.y / 2, size.x,
                        size.y};
        };
        const auto overlap = [](const Rect& a, const Rect& b) {
            // Strict comparisons, so rectangles that share just an edge do not overlap.
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        CombatTeamController& team = side == "attacker" ? *Screen().AttackTeam : *Screen().DefenderTeam;
        std::vector<std::pair<std::string, Rect>> numbers;
        for (const auto& anchor : Screen().CombatEffectController->ShootTextRoot->Children()) {
            if (!anchor->Name().starts_with(side)) {
                continue;
            }
            for (const auto& number : anchor->Children()) {
                const std::string text = number->Get<Text>()->GetText();
                const bool byFighter =
                    std::ranges::any_of(team.GetFighters(), [&](const Handle<Fighter>& fighter) {
                        // An empty slot has no fight object, so a number over it does not count as
                        // being by a fighter.
                        return team.GetFightObjectInfo(fighter->Index) &&
                               rectOf(fighter->Object(), Beside).Contains(number->WorldPosition());
                    });
                EXPECT_TRUE(byFighter) << text << " at " << anchor->Name() << " is over nobody";
                // Compares with the numbers collected so far, which checks each pair on this side
                // once.
                for (const auto& [other, rect] : numbers) {
                    EXPECT_FALSE(overlap(rect, rectOf(*number, -Leading))) << text << " covers " << other;
                }
                numbers.emplace_back(text, rectOf(*number, -Leading));
            }
        }
        // Keeps the checks above from passing because there was nothing to check. The test that
        // calls this puts six numbers over the attackers, three hits and three recoveries, and
        // four over the defenders, three hits and one shield.
        EXPECT_GE(numbers.size(), 3U);
    }
};

TEST_F(CombatScreen, AFullPartyFightsABossWithItsNumbersOnScreen) {
    for (const int partner : {1, 2, 3, 4, 5}) {
        Befriend(partner);
        // Its pop-up would otherwise come up after the first battle.
        Game().SendEvent<OpenNextViewEvent>();
        Settle();
        UI().CloseAllView({typeid(MainView)});
    }
    Enter(BeastRealm);
    const AdventureNode& boss = WalkUpTo(typeid(ElementBoss));
    Boost(AttrType::LD, -50'000);
    Boost(AttrType::CRITICALP, 0.6F);
    TapCell(boss);
    Shot("BattleOpening");
    // Six icons for the party and one for the boss.
    EXPECT_EQ(window.FindAll("IconBg/Icon").size(), 7U);
    EXPECT_GT(window.Find("DefenderTeam/TeamRoot/Fighter_1/IconBg")->Width(),
              window.Find("AttackTeam/TeamRoot/Fighter_1/IconBg")->Width());

    // The pictures are worth taking once blows are being struck, so the first effect is awaited;
    // six shots then cover the next 1.8 s.
    ASSERT_TRUE(app.StepUntil([] { return Screen().CombatEffectController->FXRoot->ChildCount() > 0; }));
    for (int frame = 0; frame < 6; ++frame) {
        app.Advance(0.3F);
        Shot(fmt::format("BattleOfSix{}", frame));
    }
    WatchBattle();
}

TEST_F(CombatScreen, BuildsEverySlotAndLeavesEmptyOnesBlank) {
    Stage();
    // Six slots are built however few fighters there are, but icons are shown just for the hero
    // and the boss.
    EXPECT_EQ(Screen().AttackTeam->GetFighters().size(), 6U);
    EXPECT_EQ(window.FindAll("IconBg").size(), 2U);
    EXPECT_TRUE(Draws(window.Find("AttackTeam/TeamRoot/Fighter_1/IconBg"), "Ty_Touxiang_1_2"));
    EXPECT_FALSE(Draws(window.Find("DefenderTeam/TeamRoot/Fighter_1/IconBg"), "Ty_Touxiang_1_2"));
    EXPECT_EQ(Screen().AttackTeam->StateBar.SliderShield->Value(), 0);

    const auto fill = Screen().AttackTeam->GetFighter(HeroSlot).MoveSlot;
    // The fill is the first number over the second: 1 of 4 gives 0.25. A second number of 0 must
    // give an empty fill, not a division by zero.
    for (const auto& [wait, share] : {std::pair{Vec2{1, 4}, 0.25F}, {Vec2{1, 0}, 0.0F}}) {
        Game().SendEvent(CombatUpdateMoveSlotEvent{.AttackerTeam = {{HeroSlot, wait}}});
        EXPECT_EQ(fill->FillAmount(), share);
    }
}

TEST_F(CombatScreen, BlowsLandWithTheAnimationsHitsAndTheRestAtItsEnd) {
    Stage();
    // A critical blow is marked with a B, and the part that the shield took is added to its
    // number: 50 and 7 read "B57". The bar follows the health left, 850.
    DamageInfo critical = BlowOnParty(50, 850);
    critical.isCritical = true;
    critical.shield = 7;
    // The animation has two hits for three blows. The first lands 100, the second the critical
    // one, and the blow of 0 waits for the animation's end. The shield recovery waits for no hit,
    // so its number is there before any frame is stepped.
    Cast(Enemies, TwoBlowSkill,
         {RecoverShieldInfo{.Shield = 9, .RealShield = 9, .TargetTeamIndex = Enemies, .attackTeam = Enemies},
          BlowOnParty(100, 900), critical, BlowOnParty(0, 850)});
    EXPECT_THAT(NumbersAt("defenderRecover0"), ElementsAre("9"));
    EXPECT_EQ(PartyHp(), "1000/1000");

    const auto effects = Screen().CombatEffectController->FXRoot;
    ASSERT_TRUE(app.StepUntil([&] { return PartyHp() == "900/1000"; }, 1));
    EXPECT_THAT(NumbersAt("attackerHit1"), ElementsAre("100"));
    // The effect plays in the middle of the side that is struck, not at the caster.
    EXPECT_EQ(effects->Child(0)->WorldPosition(), Screen().AttackTeam->Object().WorldPosition());
    ASSERT_TRUE(app.StepUntil([&] { return PartyHp() == "850/1000"; }, 1));
    EXPECT_THAT(NumbersAt("attackerHit1"), ElementsAre("100", "B57"));
    EXPECT_GE(Velk::AudioManager::Instance()->IndexOfSoundFxPool("Hit_Blade"), 0);
    app.Step(8);
    Shot("BattleOfOne");

    // The effect is removed when its animation ends, and by then the record that had no hit of its
    // own must have landed.
    ASSERT_TRUE(app.StepUntil([&] { return effects->ChildCount() == 0; }, 1));
    EXPECT_THAT(NumbersAt("attackerHit1"), ElementsAre("100", "B57", "0"));
    app.Advance(1.5F);
    EXPECT_THAT(NumbersAt("attackerHit1"), IsEmpty());
}

// Each caster's number, a moment after it was shot, lies over a fighter of the side that it is for, and
// clear of every other caster's.
TEST_F(CombatScreen, EveryNumberShowsOverTheFightersItIsForAndClearOfTheOthers) {
    struct Shape {
        const char* name;
        std::vector<int> partnerPositions;
        // Enemy ids by slot, where 0 leaves the slot empty.
        std::vector<int> monsters;
    };
    const Shape shapes[] = {
        {"NumbersOneOnOne", {}, {0, Spirit, 0}},
        {"NumbersTwoOnTwo", {1}, {Spirit, 0, Spirit}},
        {"NumbersThreeOnThree", {1, 3}, {Spirit, Spirit, Spirit}},
        {"NumbersWithTheBackRow", {4, 6}, {Spirit, Spirit, 0}},
        {"NumbersOfAFullParty", {1, 3, 4, 5, 6}, {0, Spirit, 0}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Stage(shape.partnerPositions, shape.monsters, FighterType::Common);
        const auto& effects = *Screen().CombatEffectController;
        for (int caster = 0; caster < 3; ++caster) {
            // The amounts all differ, such as 1200, 1311 and 1422 for the party's hits, so a
            // failure message tells which number was misplaced.
            effects.PlayHitDamageFxShootText(Party, caster, 1200 + caster * 111, caster == 1);
            effects.PlayHitDamageFxShootText(Enemies, caster, 800 + caster * 11, caster == 2);
            effects.PlayHpRecoverFxShootText(Party, caster, 300 + caster * 11);
        }
        effects.PlayShieldRecoverShootText(Enemies, 0, 45);
        app.Advance(0.5F);
        Shot(shape.name);
        for (const char* side : {"attacker", "defender"}) {
            SCOPED_TRACE(side);
            ExpectByTheirFightersAndApart(side);
        }
        // Leaves the battle, so that the next shape is staged on a screen of its own and not among
        // these numbers.
        Game().SendEvent<ExiteCombatEvent>();
        Settle();
    }
}

// A real battle, watched frame by frame to its end: what each number draws stays apart from every other
// number, by the fighter at whose anchor it was shot, for the whole of its life.
struct RealBattle {
    const char* name;
    std::vector<int> partners;
    // A reference, because type_info cannot be copied. The objects that typeid names last as long
    // as the program, so it does not dangle.
    const std::type_info& enemy;
    bool doubleSpeed;
};

// GoogleTest finds this function by the argument's type and prints the name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const RealBattle& battle, std::ostream* out) {
    *out << battle.name;
}

class NumbersOfARealBattle : public CombatScreen, public testing::WithParamInterface<RealBattle> {};

TEST_P(NumbersOfARealBattle, CanEachBeReadByItsFighter) {
    // Closer than this, two numbers read as one: "3" beside "15" as "153". One above the other, the leading
    // of their lines parts them.
    constexpr Vec2 Apart{36, 4};
    // From the edge of a number to the edge of its fighter's slot.
    constexpr float Beside = 100;
    // A number that shows for less of its life than this has been cut short.
    constexpr double MostOfItsLife = 0.9;
    // Measures from the pivot, so the box is right wherever the pivot lies: with a width of 100
    // and a pivot of 0.5 the corners are at -50 and 50. Going through ToWorld takes in the scale
    // at that moment, which changes as a number flies.
    const auto boxOf = [](const SceneObject& object) {
        const Vec2 size = object.Size();
        const Vec2 low = object.ToWorld(-object.Pivot() * size);
        const Vec2 high = object.ToWorld((Vec2{1, 1} - object.Pivot()) * size);
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    // Across and up: less than 0 where the two overlap, 0 where they touch.
    const auto gaps = [](const Rect& a, const Rect& b) {
        // On each axis one of the two differences is the distance between the facing edges. For
        // spans of 0 to 10 and 15 to 30 they are -30 and 5, so the gap is 5; if the second began
        // at 7, it would be -3.
        return Vec2{std::max(a.x - b.Max().x, b.x - a.Max().x), std::max(a.y - b.Max().y, b.y - a.Max().y)};
    };
    const auto gap = [&](const Rect& a, const Rect& b) {
        const Vec2 apart = gaps(a, b);
        // Two boxes are apart as soon as one axis parts them, so the larger gap counts. It is
        // below 0 only where they overlap on both.
        return std::max(apart.x, apart.y);
    };
    for (const int partner : GetParam().partners) {
        Befriend(partner);
        Game().SendEvent<OpenNextViewEvent>();
        Settle();
        UI().CloseAllView({typeid(MainView)});
    }
    Enter(BeastRealm);
    const AdventureNode& enemy = WalkUpTo(GetParam().enemy);
    Boost(AttrType::LD, -50'000);
    if (GetParam().partners.empty()) {
        // As a new life has the hero, whose first battle is a long one.
        Boost(AttrType::QX, -20'000);
    }
    if (GetParam().doubleSpeed) {
        // Puts the end of the double speed ahead before the battle starts, which spares the test
        // the video that normally earns it.
        Model<CombatModel>().SpeedUpEndTime = Velk::TimeUtil::LocalNow().AddMinutes(10);
    }
    TapCell(enemy);

    // The fighter of an anchor is the one that it stands nearest.
    std::map<const SceneObject*, Rect> fighterOf;
    for (const auto& anchor : Screen().CombatEffectController->ShootTextRoot->Children()) {
        CombatTeamController& side =
            anchor->Name().starts_with("attacker") ? *Screen().AttackTeam : *Screen().DefenderTeam;
        float nearest = std::numeric_limits<float>::max();
        for (const auto& fighter : side.GetFighters()) {
            const float distance = (fighter->Object().WorldPosition() - anchor->WorldPosition()).Length();
            // Slots without a fighter are passed over even when they are nearer. The box is
            // measured once, before the first frame is watched, and stands for the fighter's place
            // through the whole battle.
            if (side.GetFightObjectInfo(fighter->Index) && distance < nearest) {
                nearest = distance;
                fighterOf[anchor.Get()] = boxOf(fighter->Object());
            }
        }
    }
    // A number is shot at its largest and only shrinks until it fades; a larger one is shot anew. One flight
    // of a number is told from its others by when it was shot.
    using Flight = std::pair<const SceneObject*, double>;
    // A number seen for the first time has a last scale of 0 here, so its first visible frame
    // counts as growth and sets the time of its shot.
    std::map<const SceneObject*, float> lastScale;
    std::map<const SceneObject*, double> shotAt;
    std::vector<double> lives;
    // A set, so two flights that touch for many frames count as one pair.
    std::set<std::pair<Flight, Flight>> touching;
    float farthest = 0;
    std::size_t most = 0;
    std::string firstTouch;
    // The result screen ends the loop. The limit is there for a battle that does not finish, which
    // the check after the loop then reports.
    for (int frame = 0; frame < 36'000 && !IsOpen<CombatResultView>(); ++frame) {
        app.Step();
        const double now = App().Time().Now;
        std::vector<std::tuple<std::string, Rect, Flight>> numbers;
        for (const auto& anchor : Screen().CombatEffectController->ShootTextRoot->Children()) {
            for (const auto& number : anchor->Children()) {
                const float scale = number->ActiveSelf() ? number->Scale().x : 0;
                const float before = std::exchange(lastScale[number.Get()], scale);
                if (scale == 0) {
                    // Taking the entry out makes a flight end once: in the frames after it the
                    // number is still inactive but has no time left to extract. Numbers still
                    // flying when the battle ends give no life.
                    if (const auto shot = shotAt.extract(number.Get())) {
                        lives.push_back(now - shot.mapped());
                    }
                    continue;
                }
                // Within one flight the scale does not grow, so growth marks a new shot, also for
                // a number that was not seen inactive in between.
                if (scale > before) {
                    shotAt[number.Get()] = now;
                }
                const Flight flight{number.Get(), shotAt[number.Get()]};
                const Rect box = boxOf(*number->Find("Figure"));
                const std::string text = number->Get<Text>()->GetText();
                // Tracks the worst distance of the battle. at() throws if no fighter was found for
                // the anchor, so such an anchor cannot go unnoticed.
                farthest = std::max(farthest, gap(box, fighterOf.at(anchor.Get())));
                for (const auto& [other, otherBox, otherFlight] : numbers) {
                    const Vec2 apart = gaps(box, otherBox);
                    // Both gaps have to be too small: 30 across and 2 up is a touch, 40 across and
                    // 2 up is not. The emplace succeeds once for a pair, and the size is 1 just
                    // for the first of them, whose texts and time are kept for the message.
                    if (apart.x < Apart.x && apart.y < Apart.y &&
                        touching.emplace(otherFlight, flight).second && touching.size() == 1) {
                        firstTouch = fmt::format("{} on {} at {:.2f} s", text, other, now);
                    }
                }
                numbers.emplace_back(text, box, flight);
            }
        }
        if (numbers.size() > most) {
            // Each new peak is shot under the same name, so the picture to look at is the one with
            // the most numbers.
            most = numbers.size();
            Shot(fmt::format("Numbers{}", GetParam().name));
        }
    }
    ASSERT_TRUE(IsOpen<CombatResultView>());
    // The longest life below serves as the full length, which means little with few samples, so
    // more than ten finished flights are required.
    ASSERT_GT(lives.size(), 10U);
    const double life = std::ranges::max(lives);
    // If the longest number showed for 1 s, one that went after 0.85 s was cut short and one that
    // lasted 0.95 s was not.
    const auto cutShort =
        std::ranges::count_if(lives, [&](double shown) { return shown < life * MostOfItsLife; });
    // Printed for battles that pass as well, so the margins can be compared after a change to how
    // numbers fly.
    std::cout << GetParam().name << ": " << lives.size() << " numbers, at most " << most << " at once, "
              << touching.size() << " pairs touching (" << firstTouch << "), " << cutShort
              << " cut short, the farthest " << farthest << " from its fighter\n";
    EXPECT_EQ(touching.size(), 0U) << "the first: " << firstTouch;
    EXPECT_EQ(cutShort, 0);
    EXPECT_LE(farthest, Beside);
}

// The first argument is left empty, so the suite has no prefix, and the lambda names each case
// after its battle. GoogleTest needs these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , NumbersOfARealBattle,
    testing::Values(RealBattle{"FirstBattle", {}, typeid(ElementCommonEnemy), false},
                    RealBattle{"TwoAtDoubleSpeed", {1}, typeid(ElementCommonEnemy), true},
                    RealBattle{"SixAgainstOne", {1, 2, 3, 4, 5}, typeid(ElementCommonEnemy), false},
                    RealBattle{"SixAgainstTheBoss", {1, 2, 3, 4, 5}, typeid(ElementBoss), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatScreen, ALongNumberOverAnOuterSlotStaysOnTheScreen) {
    Stage({}, {Spirit, 0, Spirit}, FighterType::Common);
    // Several shots from the same outer slots, since numbers in flight at one anchor also push
    // each other sideways, towards the edge of the canvas.
    for (const int caster : {0, 0, 2, 2, 2}) {
        Screen().CombatEffectController->PlayHitDamageFxShootText(Party, caster, 1'234'567, true);
    }
    app.Advance(0.6F);
    for (const char* anchor : {"defenderHit0", "defenderHit2"}) {
        for (const auto& number : Screen().CombatEffectController->ShootTextRoot->Get(anchor)->Children()) {
            EXPECT_GE(number->WorldPosition().x - number->Width() / 2, 0);
            EXPECT_LE(number->WorldPosition().x + number->Width() / 2, Qingya::Screen::CanvasSize().x);
        }
    }
}

TEST_F(CombatScreen, AFadedNumberIsShotAgainAndNumbersInFlightFanOut) {
    Stage();
    const auto anchor = Screen().CombatEffectController->ShootTextRoot->Get("defenderHit1");
    const auto shoot = [](int damage) {
        Screen().CombatEffectController->PlayHitDamageFxShootText(Party, 1, damage, false);
    };
    // Both are shot with no frame between them, so the second finds the first in its way and has
    // to take another path.
    shoot(12);
    shoot(34);
    app.Advance(0.6F);
    EXPECT_THAT(NumbersAt("defenderHit1"), ElementsAre("12", "34"));
    // Where the first number is 0.6 s after its shot; the reused one is measured after the same
    // time, so the two positions can be compared.
    const Vec2 first = anchor->Child(0)->LocalPosition();
    EXPECT_NE(anchor->Child(1)->LocalPosition(), first);

    app.Advance(1);
    // Both have faded 1.6 s after they were shot, but stay below the anchor as inactive children.
    EXPECT_THAT(NumbersAt("defenderHit1"), ElementsAre());
    shoot(56);
    app.Advance(0.6F);
    EXPECT_THAT(NumbersAt("defenderHit1"), ElementsAre("56"));
    // Still two children after the third shot, so a faded number was used again and none was
    // added.
    ASSERT_EQ(anchor->ChildCount(), 2);
    // It flies as the first number from an empty anchor did, at full strength.
    const auto again = anchor->Child(1);
    EXPECT_EQ(again->Get<Text>()->GetText(), "56");
    EXPECT_NEAR(again->LocalPosition().x, first.x, 1);
    EXPECT_NEAR(again->LocalPosition().y, first.y, 1);
    // If the property is missing, this gives -1, which fails the checks below instead of passing
    // by chance.
    const auto strength = [&] { return ValueOr(again->GetVisual()->Get("strength"), -1.0); };
    EXPECT_EQ(strength(), 1);
    // Its colours fade in its last moments.
    app.Advance(0.25F);
    EXPECT_GT(strength(), 0.1);
    EXPECT_LT(strength(), 0.9);
}

TEST_F(CombatScreen, AnOlderRecordShowsItsNumberButNotItsPool) {
    Stage();
    // This blow waits for its animation's hit, while the recovery cast after it lands at once and
    // sets the bar to 750. When the blow lands, its number shows, but its 600 is older than what
    // the bar tells and must not replace it.
    Cast(Enemies, TwoBlowSkill, {BlowOnParty(400, 600)});
    Cast(Party, UnanimatedSkill,
         {RecoverHpInfo{
             .Hp = 150, .RealHp = 750, .TargetTeamIndex = Party, .attackTeam = Party, .attackIndex = 1}});
    EXPECT_THAT(NumbersAt("attackerRecover4"), ElementsAre("150"));
    ASSERT_TRUE(app.StepUntil([] { return !NumbersAt("attackerHit1").empty(); }, 1));
    EXPECT_EQ(PartyHp(), "750/1000");
}

TEST_F(CombatScreen, ACounterAttackLandsOnTheCastersOwnSide) {
    Stage();
    const std::string enemyHp = TextOf("DefenderTeam/Bars/Hp/Text");
    // The party casts, yet the record's target is the party. The side that is struck comes from
    // the record and not from the caster, so the enemies' bar must stay as it was.
    Cast(Party, UnanimatedSkill, {BlowOnParty(30, 970)});
    EXPECT_EQ(PartyHp(), "970/1000");
    EXPECT_EQ(TextOf("DefenderTeam/Bars/Hp/Text"), enemyHp);
}

TEST_F(CombatScreen, ABuffShowsUntilItEndsInWhateverOrderTheTwoAreReplayed) {
    Stage();
    const auto begins = [](int number) {
        return AddBuffInfo{
            .buffId = Dizzy, .buffIndex = number, .TargetIndex = 1, .TargetTeamIndex = Enemies};
    };
    const auto ends = [](int number) {
        return RemoveBuffInfo{
            .buffId = Dizzy, .buffIndex = number, .TargetIndex = 1, .TargetTeamIndex = Enemies};
    };
    Fighter& boss = Screen().DefenderTeam->GetFighter(1);
    // The slot's children without any buff. Later counts are taken against it, so the test does
    // not depend on how a slot is built.
    const int bare = boss.Object().ChildCount();

    // The first buff begins and ends within one cast and the second stays, which leaves one more
    // child than before. Buffs are kept by their buffIndex, so two with the same buffId are told
    // apart.
    Cast(Party, UnanimatedSkill, {begins(1), ends(1), begins(2)});
    Settle();
    EXPECT_EQ(boss.Object().ChildCount(), bare + 1);
    EXPECT_EQ(boss.Buffs.at(2).BuffSkeletonGraphic->Animation(), "boss");

    // The third begins after a blow that has yet to land.
    Cast(Party, OneBlowSkill, {DamageInfo{.attackTeam = Party, .TargetTeamIndex = Enemies}, begins(3)});
    // The end of the third buff arrives while its beginning is still waiting behind the blow. The
    // view has to remember that, or the buff would appear two seconds later with nothing left to
    // remove it.
    Game().SendEvent(CombatPlayEffectEvent{{ends(2), ends(3)}});
    app.Advance(2);
    EXPECT_THAT(boss.Buffs, IsEmpty());
    EXPECT_EQ(boss.Object().ChildCount(), bare);
}

TEST_F(CombatScreen, ARecordThatCannotBeShownDoesNotStopTheOthers) {
    Stage();
    // Drops the warnings that staging may have logged, so that the check below sees those of this
    // cast alone.
    app.TakeWarnings();
    Cast(
        Enemies, UnanimatedSkill,
        {AddCtrlTypeInfo{}, RemoveBuffInfo{.TargetIndex = 9, .TargetTeamIndex = Party}, BlowOnParty(1, 999)});
    // The record of an unknown kind gives a warning, and the removal in slot 9, which does not
    // exist, gives one error. The blow stands last, so its 999 shows that the replay went on past
    // both.
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(testing::HasSubstr("wrong IPlayInfo: AddCtrlTypeInfo")));
    EXPECT_EQ(app.TakeErrors().size(), 1U);
    EXPECT_EQ(PartyHp(), "999/1000");
}

TEST_F(CombatScreen, NothingOfOneBattleReachesIntoTheNext) {
    Stage();
    // Counted in the first battle and compared in the second, which would show anchors that pile
    // up from battle to battle.
    const int anchors = Screen().CombatEffectController->ShootTextRoot->ChildCount();
    // The animation has not reached its hit when the battle is left. If it outlived the screen,
    // the next battle's bar would drop to 600 during the two seconds below.
    Cast(Enemies, TwoBlowSkill, {BlowOnParty(400, 600)});
    Game().SendEvent(CombatResultEvent{.isWin = true});
    Game().SendEvent<ExiteCombatEvent>();

    Stage();
    app.Advance(2);
    EXPECT_EQ(PartyHp(), "1000/1000");
    EXPECT_EQ(Screen().CombatEffectController->ShootTextRoot->ChildCount(), anchors);
    EXPECT_FALSE(IsOpen<CombatResultView>());
}

TEST_F(CombatScreen, DoubleSpeedLastsThroughBattlesUntilItsTimeIsUp) {
    RequireVideos();
    Stage();
    EXPECT_EQ(TextOf("SpeedUpLeftTime"), "00:00");
    Tap("BtnSpeedUp");
    // A video that was not watched to its end earns nothing, and the speed stays as it was.
    EndVideo(false);
    EXPECT_EQ(App().Time().Scale, 1);

    Tap("BtnSpeedUp");
    EndVideo(true);
    EXPECT_EQ(App().Time().Scale, 2);
    // The clock has begun to run, so it reads one second below the full time: a DoubleTime of 10
    // shows "09:59".
    EXPECT_EQ(TextOf("SpeedUpLeftTime"), fmt::format("{:02}:59", Config().Vertical.DoubleTime - 1));
    Tap("BtnSpeedUp");
    EXPECT_EQ(UI().GetTopView()->Name(), "CombatView") << "No second video while it lasts";

    Game().SendEvent(CombatResultEvent{.isWin = true});
    // The result does not come up at once. It is still absent after 0.7 s, and by 0.9 s the time
    // scale is normal again, so the rest of the game does not run at double speed.
    app.Advance(0.7F);
    EXPECT_FALSE(IsOpen<CombatResultView>());
    app.Advance(0.2F);
    EXPECT_EQ(App().Time().Scale, 1);
    ConfirmResult();

    Stage();
    EXPECT_EQ(App().Time().Scale, 2);
    // Moves the end of the double speed back by its whole length instead of waiting for it; the
    // next frame notices.
    Screen().SpeedUpEndTime = Screen().SpeedUpEndTime.AddMinutes(-Config().Vertical.DoubleTime);
    app.Step();
    EXPECT_EQ(App().Time().Scale, 1);
    EXPECT_EQ(TextOf("SpeedUpLeftTime"), "00:00");
}

TEST_F(CombatScreen, AVideoThatOutlastsTheBattleDoesNotSpeedUpTheRestOfTheGame) {
    RequireVideos();
    Stage();
    Tap("BtnSpeedUp");
    Game().SendEvent(CombatResultEvent{.isWin = true});
    // The reward comes when the battle is already decided. The speed must stay normal now, but the
    // time earned is kept and the next battle starts at double speed.
    EndVideo(true);
    EXPECT_EQ(App().Time().Scale, 1);
    ConfirmResult();
    Stage();
    EXPECT_EQ(App().Time().Scale, 2);
}

TEST_F(CombatScreen, TheResultTellsTheExperienceAndTheLootAndActsOnce) {
    const auto pieceOf = [](cfg::Items::EQuality quality) {
        // Gives the first piece of equipment whose item has that quality. The shipped tables have
        // to hold one, as the result of the search is used without a check.
        return std::ranges::find(Config().Equip.DataList(), quality,
                                 [](const auto& row) { return row.ItemID_Ref->Quality; })
            ->ID;
    };
    using enum cfg::Items::EQuality;
    int confirmed = 0;
    const auto& releases = Heard<OpenNextViewEvent>();
    Stage();
    // The first number is the basic experience and the second what was gained: 130 over 100 is 30%
    // more. With 0 and 0 the line is empty, so no share of zero is worked out.
    for (const auto& [xp, line] :
         {std::pair{Vec2{0, 0}, ""}, {Vec2{100, 100}, "修为+100(+0%)"}, {Vec2{100, 130}, "修为+130(+30%)"}}) {
        Open<CombatResultView>(CombatResultViewParam{.Callback = [&] { ++confirmed; },
                                                     .IsWin = true,
                                                     .Items = {{pieceOf(RED), pieceOf(BLUE), pieceOf(GREEN)}},
                                                     .Xp = xp});
        const auto view = UI().GetSingletonView<CombatResultView>()->ViewObject();
        EXPECT_EQ(view->Get<Text>("Win/Xp")->GetText(), line);
    }
    const auto cells = window.Find("RewardRoot")->Children();
    // The screen was opened three times in the loop with three pieces each; three cells show that
    // the loot of earlier openings does not pile up.
    ASSERT_EQ(cells.size(), 3U);
    // Of the two pieces checked, the red one has the light and the blue one does not.
    EXPECT_TRUE(cells[0]->Get("Icon/LightSpine")->ActiveSelf());
    EXPECT_FALSE(cells[1]->Get("Icon/LightSpine")->ActiveSelf());
    Settle();
    Shot("Victory");

    window.TapAt({20, 20});
    EXPECT_TRUE(IsOpen<CombatResultView>());
    // Kept for the second tap, when the button is no longer there to be found. Both the callback
    // and the release of the next pop-up must happen once.
    const Vec2 button = window.Find("BtnConform")->WorldPosition();
    window.TapAt(button);
    window.TapAt(button);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(releases.size(), 1U);
}

TEST(SkillStyle, PassivesRestyleOnlyWhatTheSkillHasOfItsOwn) {
    TestApplication app;
    InstallTables({{"Skill", R"([
        {"ID": 1, "SkillType": "MAIN", "Skin": "own", "SkinPriority": 5, "CastAudioName": "Cast",
         "HitAudioName": "Hit", "AnimationName": ["one", "two"]},
        {"ID": 2, "SkillType": "PASSIVE", "Skin": "a", "SkinPriority": 2, "HitAudioName": "HitA"},
        {"ID": 3, "SkillType": "PASSIVE", "Skin": "b", "SkinPriority": 1},
        {"ID": 4, "SkillType": "ACTIVE", "Skin": "other", "CastAudioName": "Other"},
        {"ID": 5, "SkillType": "ACTIVE"}])"}});
    const auto styleOf = [](int skillId, int star) {
        // The list holds all the skills owned, the styled one among them, so the function itself
        // has to pick out the passives.
        const SkillStyle style = SkillStyle::Of(Config().Skill.Get(skillId), star, {1, 2, 3, 4, 5});
        return std::vector{style.Animation, style.Skin, style.CastSound, style.HitSound};
    };
    // The skins are joined by rising priority, b (1), a (2), own (5), without the other active
    // skill's. The passive's hit sound replaces the skill's own, while the cast sound stays, as no
    // passive has one.
    EXPECT_THAT(styleOf(1, 1), ElementsAre("one", "b_a_own", "SFX/Cast.mp3", "SFX/HitA.mp3"));
    // Three stars bring the second of the two animations.
    EXPECT_EQ(styleOf(1, 3)[0], "two");
    // Skill 5 has no skin, sound or animation, so there is nothing for the passives to restyle and
    // all four stay empty.
    EXPECT_THAT(styleOf(5, 1), testing::Each(""));
}

} // namespace
} // namespace Qingya::Testing
