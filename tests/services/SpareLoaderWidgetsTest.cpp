/*
 * Puts the loader's spare widgets on a test window one at a time, taps their buttons by object
 * name or caption, and checks the texts shown and the callbacks fired. Show adds the widget to the
 * named object and runs one application step before a test touches it. Callbacks write to the
 * fixture's list of heard words, so one comparison checks both which of them ran and in what
 * order.
 */
#include "services/loader/spare/Account.h"
#include "services/loader/spare/LoaderTips.h"
#include "services/loader/spare/Policy.h"
#include "services/loader/spare/UILoadingComponent.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Testing {
namespace {

using namespace Services;
using testing::ElementsAre;

class SpareLoaderWidgets : public testing::Test {
protected:
    template <class Widget>
    Handle<Widget> Show(std::string_view key) {
        const auto widget = window.Show(key)->AddComponent<Widget>();
        app.Step();
        return widget;
    }
    Action<> Noting(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    // Declared before the window, which is built from it and so has to be destroyed first.
    TestApplication app;
    TestWindow window{app};
    std::vector<std::string> heard;
};

TEST_F(SpareLoaderWidgets, OnlyTheVisitorButtonLogsIn) {
    Show<Account>("Account")->CallBack = [this](const std::string& id, AuthSource) { heard.push_back(id); };
    window.Shot("SpareAccount");
    window.Tap("WeChatLogin");
    window.Tap("VisitorLogin");
    // One entry for two taps: the WeChat button, tapped first, called nothing.
    EXPECT_THAT(heard, ElementsAre(""));
}

TEST_F(SpareLoaderWidgets, TheMessageHasOneButtonOrTwoAndItsCloseButtonConfirms) {
    const auto tips = Show<LoaderTips>("LoaderTips");
    tips->onShow("", Noting("sure"), Noting("cancel"), "算了", " ");
    EXPECT_TRUE(window.Shows("无信息返回"));
    EXPECT_TRUE(window.Shows("确定"));
    window.Shot("SpareTips");
    window.Tap("算了");
    EXPECT_FALSE(tips->Object().ActiveSelf());

    tips->onShow(std::nullopt, Noting("alone"));
    // The tap on the cancel button left the object inactive, so it is switched on again before its
    // close button is tapped.
    tips->SetActive(true);
    EXPECT_EQ(tips->txtContent->GetText(), "");
    EXPECT_FALSE(window.Find("BtnCancel"));
    EXPECT_EQ(tips->btnSure->Object().LocalPosition(), (Vec2{0, -199}));
    window.Tap("BtnClose");
    // "alone" and not "sure": the second onShow replaced the callbacks of the first.
    EXPECT_THAT(heard, ElementsAre("cancel", "alone"));
}

TEST_F(SpareLoaderWidgets, ThePolicyShowsItsTextsAndTakesEitherAnswer) {
    Show<Policy>("Policy")->cb = Noting("agreed");
    window.Shot("SparePolicy");
    for (const auto& [button, words] :
         {std::pair{"BtnUserAgreement", "无需注册"}, {"BtnPrivacyPolicy", "不连接网络"}}) {
        window.Tap(button);
        EXPECT_TRUE(window.Shows(words));
        window.Tap("确认");
    }
    // Refusing raises the quit request but leaves the policy up, so the other answer can be tried
    // on the same widget.
    window.Tap("不同意");
    EXPECT_TRUE(App().IsQuitRequested());
    window.Tap("同意");
    EXPECT_THAT(heard, ElementsAre("agreed"));
    EXPECT_FALSE(window.Find("同意"));
}

TEST_F(SpareLoaderWidgets, TheFigureFollowsTheFillButStaysOnTheBar) {
    const auto bar = Show<UILoadingComponent>("UILoading");
    const auto personX = [&] { return bar->transBarPersonRoot->LocalPosition().x; };
    EXPECT_TRUE(window.Shows("正在聚集灵气…"));
    const TaskHandle timed = Detach(*bar, bar->UpdateLoadingTime());
    app.Advance(1);
    // After one second the figure is half way between the two ends asserted below: (-512 + 480) /
    // 2 = -16.
    EXPECT_NEAR(personX(), -16, 10);
    // Otherwise the timed fill would go on moving the bar under the fills set by hand below.
    timed.Stop();

    bar->SetFill(-0.1F, "地图");
    EXPECT_TRUE(window.Shows("资源加载中：地图"));
    app.Await(bar->UpdateLoadingTime());
    window.Shot("SpareLoading");
    EXPECT_EQ(personX(), -512);

    bar->ShowFill(1.2F, "");
    EXPECT_EQ(personX(), 480);
    // Only the figure is held at the end of the bar; the foreground takes the 1.2 as it is.
    EXPECT_EQ(bar->siderFg->Object().Scale(), (Vec2{1.2F, 1}));
    EXPECT_TRUE(window.Shows("资源加载完成"));
    EXPECT_FALSE(bar->animPersonBar->Object().ActiveSelf());
}

} // namespace
} // namespace Qingya::Testing
