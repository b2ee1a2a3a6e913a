/*
 * Takes the creation screen from the first deal of three bloodlines to the start of a life, and
 * looks into the catalogue that opens from it. What the screen shows is compared with the draft,
 * which holds the offer, the picks and their summed price. The draft outlives a restart and is
 * emptied when the life starts, at which point the price leaves the purse. Blood stones also pay
 * for new deals, so most tests set or count them around each step.
 */
#include "views/home/creation/CreateRoleView.h"

#include "config/ConfigManager.h"
#include "game/bloodlines/BloodTipsSystem.h"
#include "game/creation/CreateRoleModel.h"
#include "game/helpers/ProfanityFilter.h"
#include "game/items/ItemHelper.h"
#include "support/views/MainScreenTest.h"
#include "views/home/bloodlines/BloodTipsView.h"
#include "views/home/start/StartView.h"

namespace Qingya::View {
namespace {

using testing::ElementsAre;

class CreationScreen : public Testing::MainScreenTest {
protected:
    static CreateRoleModel& Draft() { return Model<CreateRoleModel>(); }
    // Slots count from 0 and the panels from 1, so slot 1 is PanelBlood/2. Needs a dealt draft;
    // once a life has started there is no row to look up.
    static const BloodCfg& CardRow(int slot) { return Config().Blood[Draft().RecordSelectId.at(slot).ID]; }
    static void SetBloodStones(int count) {
        // Adds the difference, which is negative when more is owned: going from 50 to 1 adds -49.
        ItemHelper::AddItemByFlag(ItemFlag::BloodStone, count - BloodStones());
    }

    // Opens the screen and lets the cards come to rest.
    void Enter() {
        Open<CreateRoleView>();
        Settle();
    }
    void TypeName(std::string_view name) { window.ReplaceText("InputRoleName", name); }
    std::string ShownName() { return window.Find("InputRoleName")->Get<InputField>()->GetText(); }
    void PickAll() {
        for (const char* card : {"PanelBlood/1", "PanelBlood/2", "PanelBlood/3"}) {
            Tap(card);
        }
    }
};

TEST_F(CreationScreen, KeepsTheOfferThePicksAndTheNameAcrossARestart) {
    Enter();
    EXPECT_EQ(BloodStones(), CreateRoleModel::WelcomeBloodStones) << "The first deal is free.";
    Tap("PanelBlood/1");
    Tap("PanelBlood/2");
    // The second tap on the first card takes its pick back, so the promised price is that of slot
    // 1 alone.
    Tap("PanelBlood/1");
    Tap("BtnRandomName");
    Shot("Creation");
    EXPECT_EQ(TextOf("Purse/Promised"), fmt::format("/{}", CardRow(1).BloodStoneCost));
    const auto before = window.Texts();
    const std::string name = ShownName();
    EXPECT_FALSE(name.empty());

    RestartWithWindow();
    Enter();
    EXPECT_EQ(window.Texts(), before);
    EXPECT_EQ(ShownName(), name);
    EXPECT_TRUE(window.Find("PanelBlood/2")->Get<Toggle>()->IsOn());

    Tap("BtnBack");
    EXPECT_TRUE(IsOpen<StartView>());
}

TEST_F(CreationScreen, RedrawsOnlyTheOpenCardsAndOnlyUnlockedBloodlines) {
    Enter();
    Tap("PanelBlood/2");
    const int picked = CardRow(1).ID;
    constexpr int Deals = 30;
    std::set<int> seen;
    for (int deal = 0; deal < Deals; ++deal) {
        window.Tap("换一批");
        ASSERT_EQ(CardRow(1).ID, picked);
        ASSERT_EQ(std::set({CardRow(0).ID, picked, CardRow(2).ID}).size(), 3U);
        // The larger of the two being 1 means that neither open card asks for a higher difficulty.
        // It is checked on each deal, since a single draw could pass by luck.
        ASSERT_EQ(std::max(CardRow(0).UnlockDifficult, CardRow(2).UnlockDifficult), 1);
        ASSERT_EQ(window.Find("PanelBlood/3")->Get<Text>("BloodDesc/Text")->GetText(), CardRow(2).Desc);
        seen.insert(CardRow(0).ID);
    }
    EXPECT_GT(seen.size(), 5U);
    // Thirty deals are charged and not thirty-one, because the one on entering was free.
    EXPECT_EQ(BloodStones(),
              CreateRoleModel::WelcomeBloodStones - Deals * Config().Vertical.RefreashBloodNum);
    EXPECT_NE(window.Find("PanelBlood/1")->Flip(), 0);
    EXPECT_EQ(window.Find("PanelBlood/2")->Flip(), -360) << "A picked card does not spin again.";

    window.Tap("PanelBlood/1");
    EXPECT_EQ(Draft().TotalComsumNum, CardRow(0).BloodStoneCost + CardRow(1).BloodStoneCost)
        << "A pick straight after a deal commits the new card's price.";
}

TEST_F(CreationScreen, RefusesADealWithoutStonesOrWithoutAnOpenCard) {
    // One stone short of the price, the fullest purse that must still be refused.
    SetBloodStones(Config().Vertical.RefreashBloodNum - 1);
    Enter();
    const std::vector offer{CardRow(0).ID, CardRow(1).ID, CardRow(2).ID};
    Tap("换一批");
    EXPECT_TRUE(window.Shows("血精石不足无法刷新"));

    SetBloodStones(50);
    PickAll();
    Tap("换一批");
    EXPECT_TRUE(window.Shows("已选择3个血脉无法刷新"));
    // The picks equal the offer from before both refusals, so neither tap changed a card, and the
    // 50 stones are untouched.
    EXPECT_EQ(Draft().PickedBloods(), offer);
    EXPECT_EQ(BloodStones(), 50);
}

TEST_F(CreationScreen, RefusesToStartUntilTheNameIsCleanAndThePicksArePaidFor) {
    ProfanityFilter::Init("坏蛋");
    SetBloodStones(1);
    Enter();
    PickAll();
    // The toast is read before the wait, and the main view is looked for after it, in case it
    // opens late. The two seconds also give the toast time to go, as the same text is expected
    // twice in a row.
    const auto refusesWith = [&](const char* toast) {
        Tap("踏入仙途");
        const bool isShown = window.Shows(toast);
        app.Advance(2);
        return isShown && !IsOpen<MainView>();
    };

    TypeName("小坏蛋");
    EXPECT_TRUE(refusesWith("主角名称有敏感词需处理"));
    // One star stands for each character of the word, so three characters stay three.
    EXPECT_EQ(ShownName(), "小**");
    // Confirming the masked name unchanged must not make it acceptable.
    Tap("InputRoleName");
    window.PressEnter();
    EXPECT_TRUE(refusesWith("主角名称有敏感词需处理"));
    TypeName("");
    EXPECT_TRUE(refusesWith("主角名不能为空"));
    TypeName("林听雪");
    // The purse was short all along, but the name is checked first, so this refusal shows only
    // now.
    EXPECT_TRUE(refusesWith("血晶石数目不足无法确认血脉"));
    EXPECT_EQ(window.Find("Purse/Owned")->Get<Text>()->GetColor().ToHex(), "#FF0000");

    // Seven stones above the price, so the 7 left after the restart prove that exactly the price
    // was taken.
    SetBloodStones(Draft().TotalComsumNum + 7);
    const auto picks = Draft().PickedBloods();
    Tap("踏入仙途");
    EXPECT_TRUE(IsOpen<MainView>());
    EXPECT_EQ(Hero().Name, "林听雪");
    EXPECT_EQ(Hero().Bloods, picks);

    RestartWithWindow();
    EXPECT_EQ(BloodStones(), 7);
    EXPECT_TRUE(Draft().RecordSelectId.empty());
}

TEST_F(CreationScreen, ForgetsAMaskedNameWhenShownAgainAndAsksAboutTooFewPicks) {
    ProfanityFilter::Init("坏蛋");
    Enter();
    const std::string drawnName = ShownName();
    TypeName("坏蛋");
    Tap("BtnBack");
    Enter();

    Tap("PanelBlood/3");
    const int picked = CardRow(2).ID;
    Tap("踏入仙途");
    ASSERT_TRUE(window.Shows("仙途难测"));
    Tap("返回");
    EXPECT_THAT(Draft().PickedBloods(), ElementsAre(picked));

    Tap("踏入仙途");
    Tap("我是高手");
    EXPECT_FALSE(IsOpen<CreateRoleView>());
    // The refused name was typed before leaving; the second entry went back to the one drawn at
    // first.
    EXPECT_EQ(Hero().Name, drawnName);
    EXPECT_THAT(Hero().Bloods, ElementsAre(picked));
}

TEST_F(CreationScreen, PaysForTheDaysAdsAndRenewsThemAfterMidnight) {
    app.Clock().Start = DateTime(2026, 3, 15, 15, 59, 30); // half a minute before the local midnight
    // Num matches the ads left for the day: with two left row 2 offers 150, with one left row 1
    // gives 100, and row 0 leaves the button disabled. The refused 150 still uses up an ad.
    ReplaceTable("RewardStone",
                 R"([{"Num": 0}, {"Num": 1, "RewardCount": 100}, {"Num": 2, "RewardCount": 150}])");
    SetBloodStones(0);
    Enter();
    EXPECT_EQ(TextOf("BtnWatchAd/Reward"), "+150");
    Tap("BtnWatchAd");
    EXPECT_EQ(TextOf("Purse/Owned"), "0") << "A reward above 100 is not believed.";
    Tap("BtnWatchAd");
    EXPECT_EQ(TextOf("Purse/Owned"), "100");
    const auto button = window.Find("BtnWatchAd")->Get<Button>();
    EXPECT_FALSE(button->Interactable());

    // Sixty seconds from 15:59:30 pass midnight. The screen stays open and the button is the same
    // object, so it has to renew itself.
    app.Advance(60);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(TextOf("BtnWatchAd/Remaining"), "(2/");
}

TEST_F(CreationScreen, TheCatalogueDescribesTheSelectedBloodlineOfEachTab) {
    const auto& catalogue = System<BloodTipsSystem>();
    Enter();
    Tap("血脉图鉴");
    Shot("Bloodlines");
    EXPECT_EQ(TextOf("Detail/TextName"), catalogue.BloodListAll().front()->Name);
    EXPECT_FALSE(window.Find("Detail/BloodInfo/Unlock"));

    Tap("Tabs/SS");
    const auto best = catalogue.GetBloodListByQuality(cfg::TypeQuality::SS);
    const auto grid = window.Find("Grid")->Get<BloodGridView>();
    ASSERT_EQ(grid->Data(), best);
    const auto toggleAt = [&](int index) { return grid->CellAt(index)->Object().Get<Toggle>(); };
    EXPECT_TRUE(toggleAt(0)->IsOn());

    const int last = static_cast<int>(best.size()) - 1;
    // The second tap hits a bloodline that is already selected and must not switch it off.
    for (int taps = 0; taps < 2; ++taps) {
        window.TapAt(toggleAt(last)->Object().WorldPosition());
        EXPECT_TRUE(toggleAt(last)->IsOn());
    }
    EXPECT_FALSE(toggleAt(0)->IsOn());
    EXPECT_TRUE(toggleAt(0)->Interactable());
    EXPECT_EQ(TextOf("Detail/TextDes"), "效果：" + best.back()->Desc);
    // The text names the difficulty to clear, one below the one required: a value of 3 reads as
    // clearing 2.
    EXPECT_EQ(TextOf("Detail/BloodInfo/Unlock/TextUnlockDes"),
              fmt::format("通关难度{}解锁", best.back()->UnlockDifficult - 1));

    Tap("BtnBack");
    EXPECT_EQ(UI().GetTopView()->Name(), "CreateRoleView");
}

} // namespace
} // namespace Qingya::View
