/*
 * Tests the views that other screens share: the dialog, the queue of pop-ups behind it, the busy
 * overlay, a held button and the frame around an item. Each test opens its view through the UI or
 * a helper, drives it by taps and by advancing the application's time, and checks which views are
 * open and what they show.
 */
#include "game/helpers/StaticHelper.h"
#include "game/popups/Commands.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "support/views/ScreenTest.h"
#include "views/common/BlockView.h"
#include "views/common/ComWindowView.h"
#include "views/common/SpriteHelper.h"

namespace Qingya::View {
namespace {

class CommonViews : public Testing::ScreenTest {};

TEST_F(CommonViews, TheDialogShowsOnlyTheButtonsOfItsLatestRecordAndActsOnce) {
    int confirmed = 0;
    Open<ComWindowView>(ComWindowViewParam{
        .TitleText = "提示", .ConfirmText = "确定", .OnConfirmAction = [&] { ++confirmed; }});
    EXPECT_EQ(window.Tappable().size(), 1U);
    // The place is kept because the first tap closes the dialog; the second then falls where the
    // button was and must not confirm again.
    const Vec2 confirm = window.Find("BtnConfirm")->WorldPosition();
    window.TapAt(confirm);
    window.TapAt(confirm);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(IsOpen<ComWindowView>());

    // An action that is given but empty still brings its button, so this record shows three where
    // the one before showed one.
    Open<ComWindowView>(ComWindowViewParam{.TitleText = "战败",
                                           .ContentText = "队伍已无力再战，是否就此离开？",
                                           .ConfirmText = "离开",
                                           .OnConfirmAction = Action<>(),
                                           .OnCloseBtn = Action<>(),
                                           .OnLifeBtn = Action<>()});
    UI().ShowToast("力道 <color=#48FF89>+3</color>");
    Settle();
    Shot("ComWindowView");
    EXPECT_EQ(window.Tappable().size(), 3U);
    // Tapping this button leaves the dialog open; here it takes the exit command to close it.
    Tap("BtnLife");
    EXPECT_TRUE(IsOpen<ComWindowView>());
    Send<ExitComWindowViewCommand>();
    EXPECT_FALSE(IsOpen<ComWindowView>());
}

TEST_F(CommonViews, EachClosedDialogReleasesOneQueuedPopUp) {
    const auto ask = [](const char* question) {
        return
            [question] { UI().OpenView<ComWindowView>({.ContentText = question, .OnCloseBtn = Action<>()}); };
    };
    Model<TemporaryViewDataModel>().EnViewQueue(ask("第二问"));
    Model<TemporaryViewDataModel>().EnViewQueue(ask("第三问"));
    // The first question is not in the queue but opened by this dialog's own close action. The
    // first tap shows it, the second closes it and releases the second question, and the third tap
    // releases the last.
    Open<ComWindowView>(ComWindowViewParam{.OnCloseBtn = ask("第一问")});
    for (const char* question : {"第一问", "第二问", "第三问"}) {
        Tap("BtnClose");
        EXPECT_TRUE(window.Shows(question)) << question;
    }
}

TEST_F(CommonViews, TheDialogScrollsOnlyATextTallerThanItsArea) {
    std::string longText;
    for (int line = 0; line < 40; ++line) {
        longText += fmt::format("第{}行\n", line + 1);
    }
    // The short text comes again after the long one, so that scrolling left switched on by the
    // long text would be noticed.
    for (const std::string& text : {std::string("短短一句"), longText, std::string("又是一句")}) {
        const auto dialog =
            app.Await(UI().OpenView<ComWindowView>({.ContentText = text, .OnCloseBtn = Action<>()}));
        const auto scroll = [&] { return dialog->ViewObject()->Get<ScrollView>("Panel/Scroll"); };
        Settle();
        if (text == longText) {
            Shot("ComWindowViewLong");
        }
        EXPECT_EQ(scroll()->Enabled(), text == longText) << text;
        Tap("BtnClose");
    }
}

TEST_F(CommonViews, TheBusyOverlayGivesUpOnlyWhenAskedTo) {
    StaticHelper::ShowBlock(true, false);
    // Longer than the seven seconds or so after which the overlay below gives up.
    app.Advance(8);
    EXPECT_TRUE(IsOpen<BlockView>());
    // Asked again while the overlay is still open. The time to give up runs from this call: it is
    // there after 6.9 s and gone after 7.2 s, although 8 s had passed before.
    StaticHelper::ShowBlock(true, true);
    app.Advance(6.9F);
    EXPECT_TRUE(IsOpen<BlockView>());
    app.Advance(0.3F);
    EXPECT_FALSE(IsOpen<BlockView>());
}

TEST_F(CommonViews, AHeldButtonShrinksAndAWhiteItemHasNoFrame) {
    const auto root = window.ShowSource(
        R"(View { Button { objectName: "Go"; x: 100; y: 100 } Picture { objectName: "Frame" } })");
    window.Press(root->Find("Go")->WorldPosition());
    app.Advance(0.2F);
    EXPECT_FLOAT_EQ(root->Find("Go")->Scale().x, 0.9F);
    // The scale is back at once, with no frame stepped between the release and the check.
    window.Release();
    EXPECT_EQ(root->Find("Go")->Scale().x, 1);

    const auto frame = root->Get<Image>("Frame");
    // The red frame comes first, so that the white item has a sprite to take away; an empty
    // picture would pass without any work done.
    SpriteHelper::SetQualityBg(cfg::Items::EQuality::RED, frame);
    EXPECT_TRUE(frame->GetSprite());
    SpriteHelper::SetQualityBg(cfg::Items::EQuality::WHITE, frame);
    EXPECT_FALSE(frame->GetSprite());
}

} // namespace
} // namespace Qingya::View
