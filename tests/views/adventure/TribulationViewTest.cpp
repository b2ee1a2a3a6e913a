/*
 * Plays tribulations from the platform through the timed strikes to either result. Begin readies
 * attributes and energy, opens the platform and waits until a strike is possible; Stop lets go of
 * the button when the cursor is drawn in the wanted area, and Strike adds the wait for the
 * outcome. Areas are measured on the screen and not taken from the model, so a drawing that
 * disagrees with the rules shows up as a wrong mark. A failure stays recorded in the rules, so a
 * second attempt in the same test has to clear it first.
 */
#include "adventure/tribulation/Commands.h"
#include "config/ConfigManager.h"
#include "game/helpers/StaticHelper.h"
#include "services/ads/IAd.h"
#include "support/views/BuildingScreenTest.h"
#include "views/adventure/tribulation/DuJieView.h"
#include "views/adventure/tribulation/FailDuJieView.h"
#include "views/partner/ascension/SuccDuJieView.h"

namespace Qingya::View {
namespace {

using cfg::ThunderAreaType;
using testing::ElementsAre;
using testing::StartsWith;

// The side borders of the two sprites.
constexpr float TrackCap = 40;
constexpr float GoldCap = 8;

constexpr auto Gold = ThunderAreaType::Gold;
constexpr auto Blue = ThunderAreaType::Blue;
// A miss has no area of its own: it is whatever lies outside both gold and blue.
constexpr auto Miss = ThunderAreaType::None;

// A video that ends when the test says so.
struct LingeringVideo final : Services::IAd {
    Action<bool> End;

    void InitSDK() override {}
    void ClearAdCache() override {}
    // Keeps the reward callback and drops the other two, so the video can end only through End. A
    // later video overwrites the callback of the one before.
    void ShowVideoAd(Action<bool> onReward, std::string, std::string, Action<>, Action<>) override {
        End = std::move(onReward);
    }
    std::vector<std::string> GetPlacementIds() const override { return {}; }
};

class TribulationScreens : public Testing::BuildingScreenTest {
protected:
    void SetUp() override {
        BuildingScreenTest::SetUp();
        Visit(Sect, 4);
    }

    static DuJieSystem& Rules() { return System<DuJieSystem>(); }
    static DuJieModel& Areas() { return Model<DuJieModel>(); }

    // Spreads the sum as sum - 80, 40 and 40, so 3000 becomes 2920, 40 and 40. Changing the sum by
    // one therefore moves LD alone; a sum below 80 would ask for a negative LD.
    static void SetAttrSum(float sum) {
        SetAttr(AttrType::LD, sum - 80);
        SetAttr(AttrType::GG, 40);
        SetAttr(AttrType::QX, 40);
    }

    // Relies on the platform's entry being the last child of SubBuildings.
    void OpenPlatform() {
        window.Tap(window.Find("SubBuildings")->Children().back());
        Settle();
    }

    void Begin() {
        SetAttrSum(3000);
        Energy() = 40;
        OpenPlatform();
        window.Tap("BtnConfirm");
        // ThunderRoot is looked for first, because CanStrike uses its button without checking that
        // it was found. A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(app.StepUntil([&] { return window.Find("ThunderRoot") && CanStrike(); }));
    }

    // The path names the view because the platform has a BtnConfirm of its own.
    bool CanStrike() { return window.Find("DuJieView/BtnConfirm")->Get<Button>()->IsUsable(); }
    float UsableWidth() { return window.Find("Track")->Width() - 2 * TrackCap; }
    float CursorX() { return window.Find("Vernier")->WorldPosition().x; }

    // How far the cursor is inside an area as it is drawn; negative outside.
    float DepthIn(std::string_view area) {
        const auto drawn = window.Find(area);
        // An area 100 wide centred at 500 gives 50 - 30 = 20 with the cursor at 530, and 50 - 60 =
        // -10 with it at 560.
        return drawn->Width() / 2 - std::abs(drawn->WorldPosition().x - CursorX());
    }

    // Watches the track as a player does, and stops the cursor where it will have that result.
    void Stop(ThunderAreaType wanted) {
        // Keeps the cursor 30 units clear of an edge, so a little more travel before the release
        // does not change the result. An area no wider than 60 could never satisfy this, and the
        // wait would run out.
        constexpr float Margin = 30;
        const auto isThere = [&] {
            const float gold = DepthIn("Track/Gold");
            const float blue = DepthIn("Track/Blue");
            // Gold takes precedence where the two overlap, so blue also asks for a place well
            // outside gold, and a miss for one well outside both.
            return wanted == Gold ? gold > Margin
                                  : gold < -Margin && (wanted == Blue ? blue > Margin : blue < -Margin);
        };
        const auto button = window.Find("DuJieView/BtnConfirm");
        // The cursor keeps running while the button is held, and the release makes the strike. One
        // sweep takes a second, so three seconds give it more than one pass over the track.
        window.Press(button->WorldPosition());
        ASSERT_TRUE(app.StepUntil(isThere, 3));
        window.Release();
    }
    void Strike(ThunderAreaType wanted) {
        Stop(wanted);
        app.Advance(2);
    }

    std::vector<std::string> Marks() {
        std::vector<std::string> marks;
        for (const auto& mark : window.Find("ThunderRoot")->GetComponentsInChildren<Image>()) {
            const std::string& sprite = mark->GetSprite()->Name();
            // The last character of the sprite's name decides: 1 is gold, 2 is blue, and anything
            // else is a strike that was missed or not yet made.
            marks.emplace_back(sprite.ends_with("1") ? "gold" : sprite.ends_with("2") ? "blue" : "-");
        }
        return marks;
    }

    static LingeringVideo& UseLingeringVideo() {
        const auto video = std::make_shared<LingeringVideo>();
        // With BFreeAD on, the reward comes without a call to End, so it has to be off for the
        // video to linger.
        StaticHelper::Instance().BFreeAD = false;
        Game().RegisterUtility<Services::IAd>(video);
        return *video;
    }
};

TEST_F(TribulationScreens, ThePlatformShowsWhatIsLacking) {
    struct Case {
        float Sum;
        int Energy;
        bool IsAllowed;
        const char* DemandColor;
        const char* EnergyColor;
    };
    const auto need = static_cast<float>(*Rules().GetCurrentNeedAttrSum());
    const int cost = Rules().GetCurrDuJieLevelCfg()->CostEnergy;
    // Exactly the needed sum and cost are enough, and one less of either refuses. The energy text
    // has a third colour for energy that suffices while the attributes do not.
    for (const Case& test :
         {Case{need, cost, true, "#229358", "#354159"}, Case{need - 1, cost, false, "#FE4343", "#454238"},
          Case{need + 1, cost - 1, false, "#229358", "#EC3101"},
          Case{need, cost - 1, false, "#FE4343", "#EC3101"}}) {
        SetAttrSum(test.Sum);
        Energy() = test.Energy;
        OpenPlatform();
        EXPECT_EQ(window.Find("BtnConfirm")->Get<Button>()->Interactable(), test.IsAllowed);
        EXPECT_EQ(ColorOf("AttrDemand"), test.DemandColor);
        EXPECT_EQ(ColorOf("BtnConfirm/Energy"), test.EnergyColor);
        Shot(test.IsAllowed ? "Platform" : "PlatformLacking");
    }

    // At the cap, and then below a cap that lies beyond the table.
    const auto expectNoAttempt = [&] {
        // The platform is still open from the last case, so the command is what makes it take up
        // the new level.
        Send<RefreshShengXianTaiCommand>();
        EXPECT_FALSE(window.Find("BtnConfirm") || window.Find("AttrDemand"));
    };
    while (!Rules().IsReachUpLimit()) {
        Areas().UpLevel();
    }
    expectNoAttempt();
    Shot("PlatformCap");
    Areas().UpMaxLevel();
    Areas().UpMaxLevel();
    Areas().UpLevel();
    expectNoAttempt();
}

TEST_F(TribulationScreens, APassedTribulationRaisesTheLevelAndTheNextStartsAfresh) {
    Begin();
    EXPECT_EQ(Energy(), 40 - Config().Level.Get(2).CostEnergy);
    Strike(Blue);
    Shot("Tribulation");
    // Stop instead of Strike, to look at the strike 0.3 seconds in, while the button must refuse
    // another one.
    Stop(Gold);
    app.Advance(0.3F);
    Shot("TribulationStrike");
    EXPECT_FALSE(CanStrike());
    app.Advance(2);
    EXPECT_THAT(Marks(), ElementsAre("blue", "gold", "-"));
    Strike(Gold);

    EXPECT_EQ(TextOf("LevelText"), "筑基");
    EXPECT_THAT(Listed("Thunders", "TextNum"), ElementsAre("×1", "×2"));
    const auto& level = Config().Level.Get(2);
    // The blue strike earns the basic reward and each of the two gold ones the perfect reward:
    // with 10 and 20 that would be 10 + 2 * 20 = 50.
    const int gain = level.BasicRewards.front().Value + 2 * level.PerfectRewards.front().Value;
    EXPECT_THAT(Listed("Panel/Attrs"),
                ElementsAre(fmt::format("力道+{}", gain), StartsWith("根骨+"), StartsWith("气血+"),
                            fmt::format("体力上限+{}", level.AddEnergyUpLimit)));
    Shot("TribulationPassed");
    window.TapAt({540, 100});
    Tap("确定");
    EXPECT_FALSE(IsOpen<DuJieView>() || IsOpen<SuccDuJieView>());
    EXPECT_TRUE(window.Shows(fmt::format("总和超过{}", Config().Level.Get(3).NeedAttr)));

    Begin();
    // The next tribulation has four strikes where the first had three, and none of the old marks
    // may remain.
    EXPECT_THAT(Marks(), ElementsAre("-", "-", "-", "-"));
    Strike(Gold);
    EXPECT_EQ(Rules().ThunderNum, 1);
}

TEST_F(TribulationScreens, AFailureCostsOnceClosesThePlatformForTheYearAndMayBeTriedAgain) {
    Begin();
    const float before = Final(AttrType::LD);
    Strike(Miss);
    const int loss = Config().Level.Get(2).FailSubAttr.front().Value;
    EXPECT_THAT(Listed("Panel/Attrs"),
                ElementsAre(fmt::format("力道-{}", loss), StartsWith("根骨-"), StartsWith("气血-")));
    EXPECT_THAT(Marks(), ElementsAre("-", "-", "-"));
    Shot("TribulationFailed");
    // The position is remembered because the second tap must land there even if the button has
    // gone by then. The loss is then checked to have been taken once.
    const Vec2 confirm = window.Find("确定")->WorldPosition();
    window.TapAt({540, 100});
    EXPECT_TRUE(IsOpen<FailDuJieView>());
    window.TapAt(confirm);
    window.TapAt(confirm);
    EXPECT_EQ(Final(AttrType::LD), before - static_cast<float>(loss));
    EXPECT_FALSE(window.Find("BtnConfirm")->Get<Button>()->Interactable());

    Rules().IsDuJieFail = false;
    Begin();
    Strike(Miss);
    Tap("复活");
    // Reviving counts the missed strike as gold and goes on to the next. The same on the third and
    // last strike passes the tribulation.
    EXPECT_THAT(Marks(), ElementsAre("gold", "-", "-"));
    Strike(Blue);
    Strike(Miss);
    Tap("复活");
    EXPECT_TRUE(IsOpen<SuccDuJieView>());
    EXPECT_FALSE(IsOpen<FailDuJieView>() || CanStrike());
}

TEST_F(TribulationScreens, TheCursorSweepsEvenlyFromEndToEndAndHaltsForAStrike) {
    Begin();
    const auto track = window.Find("Track");
    const float usable = UsableWidth();
    const float left = track->WorldPosition().x - usable / 2;
    EXPECT_NEAR(CursorX(), left, 20);
    // A sweep takes one second and turns at the ends, so after each half second the cursor is near
    // the middle or near an end.
    for (const float end : {left + usable, left, left + usable}) {
        app.Advance(0.5F);
        EXPECT_NEAR(CursorX(), left + usable / 2, 60);
        app.Advance(0.5F);
        EXPECT_NEAR(CursorX(), end, 60);
    }
    Stop(Blue);
    const float stopped = CursorX();
    app.Advance(0.8F);
    EXPECT_EQ(CursorX(), stopped);
}

TEST_F(TribulationScreens, AVideoDoublesTheGoldButLeavesAFallenStrikeAlone) {
    const auto goldOf = [](int strike) {
        return static_cast<float>(Config().TianJie.Get(strike).PerfectAreaWidth);
    };
    Begin();
    LingeringVideo& video = UseLingeringVideo();
    Tap("BtnWatchAd");
    Tap("确定");
    app.Advance(11);
    Stop(Blue);
    EXPECT_FALSE(window.Find("BtnWatchAd")->Get<Button>()->IsUsable());
    const Vec2 gold = window.Find("Track/Gold")->WorldPosition();
    const float stopped = CursorX();
    // The reward arrives while the blue strike is still playing out. Neither the cursor nor the
    // drawn gold may move until that is over; the doubling then goes to the second strike, hence
    // goldOf(2).
    video.End(true);
    app.Advance(0.5F);
    EXPECT_EQ(CursorX(), stopped);
    EXPECT_EQ(window.Find("Track/Gold")->WorldPosition(), gold);
    app.Advance(1);
    EXPECT_EQ(Areas().GoldArea().width, 2 * goldOf(2));
    EXPECT_FALSE(window.Find("BtnWatchAd"));

    // One that ends after the losses were taken revives nothing.
    Strike(Miss);
    Tap("复活");
    app.Advance(11);
    Tap("确定");
    video.End(true);
    // The blue strike is the one that counts. The revived miss would have made it 2.
    EXPECT_EQ(Rules().ThunderNum, 1);

    Rules().IsDuJieFail = false;
    StaticHelper::Instance().BFreeAD = true;
    Begin();
    Tap("BtnWatchAd");
    Tap("确定");
    // The table's width is a percentage of the usable track, and the sprite adds its border on
    // both sides: 10 percent of 800 units, doubled, would be drawn 2 * 8 + 2 * 10 / 100 * 800 =
    // 176 wide.
    EXPECT_NEAR(window.Find("Track/Gold")->Width(), 2 * GoldCap + 2 * goldOf(1) / 100 * UsableWidth(), 0.1F);
}

} // namespace
} // namespace Qingya::View
