/*
 * Works the settings screen's sound switches and its redeem field, and checks the saved state, the
 * balance and the messages. OpenWithGift puts one code into the local backend's setting, turns the
 * redeem field on, and then opens the screen. Redeem types a code and sends it; some tests put a
 * scripted cloud in between to hold the request back or to answer it badly.
 */
#include "views/home/settings/SettingView.h"

#include "framework/manager/audio/AudioManager.h"
#include "game/helpers/StaticHelper.h"
#include "platform/assets/AssetCatalog.h"
#include "services/cloud/RedeemSeal.h"
#include "support/services/ScriptedCloud.h"
#include "support/views/ScreenTest.h"
#include "views/partner/popups/RewardItemView.h"

namespace Qingya::View {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ScriptedCloud;
using Velk::AudioManager;

class SettingsScreen : public Testing::ScreenTest {
protected:
    // Opens the settings with one code on offer, "GIFT".
    void OpenWithGift(const std::string& rewards) {
        // The rewards are pasted into the JSON as they are, so the argument has to be a complete
        // array; [] makes a pack with nothing in it.
        Assets().AddText("LocalBackendSetting",
                         R"({"redeemCodes": [{"code": "GIFT", "pack": {"id": 1, "rewards": )" + rewards +
                             "}}]}");
        StaticHelper::Instance().BredeemCode = true;
        Open<SettingView>(SettingViewParam{.IsUseButtonDown = true, .ButtonDownText = "放弃此生"});
    }
    void Redeem(const char* code) {
        window.ReplaceText("Redeem/Input", code);
        Tap("兑换");
    }
};

TEST_F(SettingsScreen, TheSwitchesOutlastARestart) {
    Open<SettingView>(SettingViewParam{});
    EXPECT_FALSE(window.Find("BtnDown"));
    EXPECT_FALSE(window.Find("Redeem"));
    Tap("音乐");
    // Left unsettled, so that the next line can look while the sound is still on.
    window.Tap("音效");
    EXPECT_TRUE(AudioManager::Instance()->IsSoundOn()) << "The click is still heard.";
    Settle();

    RestartWithWindow();
    Open<SettingView>(SettingViewParam{});
    EXPECT_FALSE(AudioManager::Instance()->IsMusicOn());
    EXPECT_FALSE(AudioManager::Instance()->IsSoundOn());
    EXPECT_EQ(window.FindAll("关").size(), 2U);
}

TEST_F(SettingsScreen, SoundSwitchedOffAndQuicklyOnStaysOn) {
    Open<SettingView>(SettingViewParam{});
    // The second tap comes before the switch-off has taken effect and has to win over it.
    window.Tap("音效");
    Tap("音效");
    EXPECT_TRUE(AudioManager::Instance()->IsSoundOn());
}

TEST_F(SettingsScreen, ACodePaysOnceRepeatedItemsAddUpAndUnknownOnesAreLeftOut) {
    OpenWithGift(R"([{"itemId": 1001, "itemCount": 30}, {"itemId": 987654, "itemCount": 1},
                     {"itemId": 1001, "itemCount": 12}])");
    Shot("Settings");
    const int before = Soul();
    Redeem("GIFT");
    // The repeated item adds up to 30 + 12 = 42, and the id 987654 adds nothing.
    EXPECT_EQ(Soul(), before + 42);
    ASSERT_TRUE(IsOpen<RewardItemView>());
    EXPECT_EQ(UI().GetTopView()->FindParam<RewardItemViewParam>()->External.At(1001), 42);

    UI().CloseView<RewardItemView>();
    Tap("兑换");
    EXPECT_EQ(UI().GetTopView()->Name(), "ComWindowView");
    EXPECT_EQ(Soul(), before + 42);
}

TEST_F(SettingsScreen, RefusesToSendWithoutACodeOrAUserAndTakesAnEmptyPack) {
    const auto cloud = ScriptedCloud::Install();
    OpenWithGift("[]");
    Tap("兑换");
    EXPECT_TRUE(window.Shows("兑换码不能为空！"));
    StaticHelper::Instance().uid.clear();
    Redeem("GIFT");
    EXPECT_TRUE(window.Shows("用户ID异常"));
    // Both refusals came before a request was made.
    EXPECT_TRUE(cloud->Requests.empty());

    StaticHelper::Instance().uid = user;
    Tap("兑换");
    EXPECT_TRUE(IsOpen<RewardItemView>());
}

TEST_F(SettingsScreen, AReplyThatCannotBeReadIsToldInTheGamesWordsAndLoggedInFull) {
    const auto cloud = ScriptedCloud::Install();
    OpenWithGift("[]");
    // The second of each pair is a word from the logged detail, which must be absent from the
    // screen. The middle reply is sealed properly but holds cut-off JSON, so it gets past the step
    // that stops the first.
    const std::pair<WebResponse, const char*> replies[] = {
        {ScriptedCloud::Envelope("{\"errorCode\":0}"), "Base64"},
        {ScriptedCloud::Envelope(Services::RedeemSeal::Encrypt("{\"id\":")), "JSON"},
        {WebResponse::ConnectionFailure("down"), "Base64"}};
    for (const auto& [reply, detail] : replies) {
        cloud->Respond("ApplyRedeemCode", reply);
        Redeem("GIFT");
        EXPECT_TRUE(window.Shows("兑换没有完成，请检查网络后重试。")) << detail;
        EXPECT_FALSE(window.Shows(detail));
        EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr(detail)));
        Tap("确定");
    }
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("down")));
    EXPECT_FALSE(IsOpen<RewardItemView>());
}

TEST_F(SettingsScreen, AGiftArrivesEvenAfterTheScreenIsGone) {
    const auto cloud = ScriptedCloud::Install();
    cloud->Reach = NetworkReachability::NotReachable;
    OpenWithGift(R"([{"itemId": 1001, "itemCount": 30}])");
    const int before = Soul();
    Redeem("GIFT");
    Tap("BtnClose");
    // The request outlives both the closed screen and the 40 seconds without a network, and is
    // paid when the network returns.
    app.Advance(40);
    EXPECT_EQ(Soul(), before);
    cloud->Reach = NetworkReachability::ViaLocalAreaNetwork;
    Settle();
    EXPECT_EQ(Soul(), before + 30);
}

} // namespace
} // namespace Qingya::View
