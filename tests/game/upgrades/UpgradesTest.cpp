/*
 * Checks the permanent upgrades bought with soul, the ads that pay soul, and the button that
 * counts down to the next ad. Commands change HeavenMainModel, and most tests restart the game in
 * between to prove that the state comes from the save. Time is moved by setting the clock's start
 * before a restart or by advancing the running app.
 */
#include "game/GameIds.h"
#include "game/difficulty/DifficultModel.h"
#include "game/helpers/StaticHelper.h"
#include "game/items/ItemHelper.h"
#include "game/upgrades/Commands.h"
#include "game/upgrades/HeavenMainModel.h"
#include "game/upgrades/WatchAdTimeHelpr.h"
#include "platform/widgets/Text.h"
#include "support/game/GameTest.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::FieldsAre;

// LD has two grades, for 10 and 30 soul; GG has one, for 20.
class Upgrades : public GameTest {
protected:
    static const AgainAttr& Upgrade(AttrType kind) { return Model<HeavenMainModel>().RecordAttr.At(kind); }
    static void WatchAd() {
        StaticHelper::Instance().BFreeAD = true;
        Send<WatchAbButtonCommand>();
    }
    void RestartAfter(TimeSpan pause) {
        // The clock must be moved before the restart, so that loading already sees the later time.
        app.Clock().Start = DateTime::UtcNow() + pause;
        Restart();
    }
};

TEST_F(Upgrades, AreBoughtGradeByGradeAndRefundedInFull) {
    Start();
    ItemHelper::AddItemByFlag(ItemFlag::Soul, 55);
    // After kind and name come the grade, its effect, the next grade, the price of that grade and
    // whether the top is reached.
    EXPECT_THAT(Upgrade(AttrType::LD), FieldsAre(AttrType::LD, "力道", 0, 0, 1, 10, false));
    Send<TiShengButtomCommand>(AttrType::LD);
    EXPECT_THAT(Upgrade(AttrType::LD), FieldsAre(AttrType::LD, "力道", 1, 5, 2, 30, false));
    Send<TiShengButtomCommand>(AttrType::LD);

    // The refusals run on reloaded grades. Of 55 soul, 10 + 30 are spent and 15 remain: LD is at
    // its top, GG costs 20 and QX has no grades.
    Restart();
    const auto& purchases = Heard<PlayUpgradeEffectEvent>();
    for (const AttrType refused : {AttrType::LD, AttrType::GG, AttrType::QX}) {
        Send<TiShengButtomCommand>(refused);
    }
    EXPECT_TRUE(purchases.empty());
    EXPECT_THAT(Upgrade(AttrType::LD), FieldsAre(AttrType::LD, "力道", 2, 12, 3, 0, true));
    EXPECT_EQ(Soul(), 15);

    Send<ResetAttrCommand>();
    Restart();
    // The first reset returns the 40 spent, and the second, after a reload, must not pay again.
    Send<ResetAttrCommand>();
    EXPECT_EQ(Soul(), 55);
    EXPECT_EQ(Upgrade(AttrType::LD).Grade, 0);
}

TEST_F(Upgrades, AKindThatIsNewerThanTheSaveStartsAtNothing) {
    // The save has to exist before Start reads it. It holds a single kind, GG at grade 1, so LD
    // has to be filled in at grade 0 with its first price.
    WriteSave("HeavenMainModelData", R"({"RecordAttr":{"2":1},"uid":"7"})");
    Start();
    EXPECT_EQ(Upgrade(AttrType::GG).EffectNum, 4);
    EXPECT_EQ(Upgrade(AttrType::LD).ConsumZhenYuanNum, 10);
}

TEST_F(Upgrades, AdsPayByTheHighestDifficultyAndAreRefilledEachLocalDay) {
    Start();
    const auto& countdowns = Heard<SetWatchAdInfoEvent>();
    WatchAd();
    EXPECT_EQ(Soul(), 6000);
    EXPECT_THAT(countdowns.at(0), FieldsAre(true, DateTime(2026, 3, 15, 12, 5)));
    // Passing the difficulty changes what the next ad pays. That amount is refused whole, but the
    // watch is still used up.
    Model<DifficultModel>().PassCurrentDifficult();
    WatchAd();
    EXPECT_EQ(Soul(), 6000) << "6001 is not believed";

    // The pauses add up from noon: 11.9 hours is still the same day, and 0.2 more passes midnight
    // and refills both watches.
    RestartAfter(TimeSpan::FromHours(11.9));
    EXPECT_EQ(Model<HeavenMainModel>().WatchRemainNum, 0);
    RestartAfter(TimeSpan::FromHours(0.2));
    EXPECT_EQ(Model<HeavenMainModel>().WatchRemainNum, 2);
}

TEST_F(Upgrades, TheAdButtonCountsDownAcrossARestart) {
    Start();
    WatchAd();
    RestartAfter(TimeSpan::FromSeconds(297));
    const auto button = SceneObject::Create("WatchAd");
    const auto picture = button->AddComponent<Image>();
    button->AddComponent<Button>();
    // Starts hidden, so that finding it active at the end proves the timer switched it on.
    SceneObject::Create("ShowNum", button)->SetActive(false);
    const auto clock =
        SceneObject::Create("Text", SceneObject::Create("LengQue", button))->AddComponent<Text>();
    const auto timer = button->AddComponent<WatchAdTimeHelpr>();

    timer->Init();
    timer->SetWatchAdIcon(picture, true);
    // The wait is 300 seconds. After 297 + 0.5 there are 2.5 left, shown as 2, and the icon stays
    // faded.
    app.Advance(0.5F);
    EXPECT_EQ(clock->GetText(), "00:00:02");
    EXPECT_LT(picture->Alpha(), 1);

    app.Advance(3);
    EXPECT_FALSE(timer->LengQueRoot->ActiveSelf());
    EXPECT_TRUE(timer->ShowWatchNumRoot->ActiveSelf());
    EXPECT_EQ(picture->Alpha(), 1);
    // Initialising again after the wait has run out must not start another countdown.
    timer->Init();
    EXPECT_FALSE(timer->IsShowTime);
}

} // namespace
} // namespace Qingya::Testing
