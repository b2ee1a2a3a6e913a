/*
 * Drives the UI manager through opening, focusing, covering, closing and expiring screens, and
 * checks the toasts and the safe area. A test writes a small QML template for each screen with
 * Define, opens the matching Page class and advances simulated time. The pages log their lifecycle
 * hooks in one global diary, which the tests compare as text, while InSight tells which canvases
 * are enabled. Define has to precede Open, because a page without a template fails to open.
 */
#include "framework/extensions/RectTransformExtension.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/components/SafeAreaAdapter.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Template.h"
#include "platform/core/Files.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all Page classes through Global, so the entries of different screens keep their
// relative order.
struct ScreenDiary {
    std::string Text;
    bool CloseWhileCreating = false;
};

struct PageParam : UIViewParam {
    int Number = 0;
};

// Each letter yields a separate class with its own key, which must equal the name passed to
// Define. N is the one letter whose class may be open several times at once.
template <char Letter>
class Page final : public UIViewOf<UIController, PageParam> {
public:
    static constexpr char Key[] = {Letter, '\0'};
    static constexpr UIViewInfoAttribute Info{Key};
    using UIViewOf::Param;

    Page() { SetIsSingleton(Letter != 'N'); }

private:
    static void Note(std::string_view hook) {
        Global<ScreenDiary>().Text += fmt::format("{}.{} ", Letter, hook);
    }

    void OnCreate() override {
        UIView::OnCreate();
        Note("create");
        // Lets a test close the screen in the middle of its own creation.
        if (Global<ScreenDiary>().CloseWhileCreating) {
            Close();
        }
    }
    void OnShow() override { Note("show"); }
    void OnFocus() override { Note("focus"); }
    void OnBlur() override { Note("blur"); }
    void OnClose() override { Note("close"); }
    void OnDestroy() override { Note("destroy"); }
};

class Screens : public testing::Test {
protected:
    // The settings land inside the root View, so they can set its properties or add child items.
    // Each template has a centred Panel that tests look up by name.
    void Define(const std::string& key, std::string_view settings = "") {
        const auto file = sources.Path() / (key + ".qml");
        WriteFile(file, fmt::format("import QtQuick\nimport kit\nView {{ {}\n Plate {{ objectName: "
                                    "\"Panel\"; width: 400; height: 400; anchors.centerIn: parent }} }}",
                                    settings));
        Assets().Add(key, Template::FromFile(key, file));
    }

    template <char Letter>
    std::shared_ptr<Page<Letter>> Open(int number = 0) {
        const auto view = app.Await(UI().OpenView<Page<Letter>>({.Number = number}));
        // The show and focus hooks run in the frame after creation; without this step the diary
        // would lack them.
        app.Step();
        return std::static_pointer_cast<Page<Letter>>(view);
    }

    // Empties the diary as it reads it, so each check sees only what happened since the previous
    // one.
    static std::string Diary() { return std::exchange(Global<ScreenDiary>().Text, {}); }

    // The screens in sight, top first.
    static std::string InSight() {
        std::string names;
        for (const auto& view : UI().SortedViews()) {
            names += view->Controller()->canvas->Enabled() ? view->Name() : "";
        }
        return names;
    }

    Testing::TemporaryFolder sources;
    // Must be declared before the window, which is constructed from it.
    Testing::TestApplication app;
    Testing::TestWindow window{app};
};

TEST_F(Screens, OpenFocusCloseAndExpireInOrder) {
    Define("A");
    Define("B", "destroyDelay: 2");
    Open<'A'>();
    const auto b = Open<'B'>();
    EXPECT_EQ(Diary(), "A.create A.show A.focus B.create B.show B.focus A.blur ");

    b->Close();
    // A second close changes nothing: the diary holds a single B.close.
    b->Close();
    app.Advance(1.5F);
    EXPECT_EQ(Open<'B'>(7), b);
    EXPECT_EQ(b->Param().Number, 7);
    // The delay before destruction runs on unscaled time, as the B.destroy further down shows.
    // These 1.5 seconds on top of the earlier 1.5 would exceed the delay of 2 if reopening had not
    // cancelled it.
    App().SetTimeScale(0);
    app.Advance(1.5F);
    EXPECT_EQ(Diary(), "B.blur A.focus B.close B.show B.focus A.blur ");

    EXPECT_TRUE(UI().CloseView<Page<'B'>>());
    EXPECT_FALSE(UI().CloseView<Page<'B'>>());
    app.Advance(2.1F);
    EXPECT_EQ(Diary(), "B.blur A.focus B.close B.destroy ");
    // The shared pointer keeps the page object alive, but its view object is gone.
    EXPECT_FALSE(b->ViewObject());
}

TEST_F(Screens, ASecondOpeningDuringTheFirstDropsItsParameter) {
    Define("A");
    // Opening by key needs the class registered beforehand.
    Global<UIViewRegistry>().Register<Page<'A'>>();
    const auto first = UI().OpenView("A", PageParam{.Number = 1});
    const auto second = UI().OpenView<Page<'A'>>({.Number = 2});
    EXPECT_FALSE(UI().GetSingletonView<Page<'A'>>());
    EXPECT_EQ(app.Await(first), second.Result());
    // Both calls end in the same screen, which keeps the first parameter, 1, and not 2.
    EXPECT_EQ(UI().GetSingletonView<Page<'A'>>()->Param().Number, 1);
    EXPECT_EQ(UI().SortedViews().size(), 1U);
}

TEST_F(Screens, AScreenClosedOrDestroyedWithinItsFirstFrameIsNotShownOrBlurred) {
    Define("A", "destroyDelay: 0");
    Define("B");
    const auto a = Open<'A'>();
    // Closed before its first frame, B gets neither show nor focus, and A no blur.
    app.Await(UI().OpenView<Page<'B'>>())->Close();
    app.Step(2);
    UI().OpenView<Page<'B'>>();
    // B has already been reopened and lies on top, so A closes without a blur. With a delay of 0
    // its destroy entry even comes before its close entry.
    a->Close();
    app.Step(2);
    EXPECT_EQ(Diary(),
              "A.create A.show A.focus B.create B.blur A.focus B.close A.destroy A.close B.show B.focus ");
}

TEST_F(Screens, SortByLayerThenOrderAndHideBelowACoveringOne) {
    Define("A");
    Define("B", "hideOtherViewWhenThisOnTop: true");
    Define("C");
    Define("D", "hideOtherViewWhenThisOnTop: true");
    Define("T", "sortingLayer: View.UITips; cacheWhenClosed: true");
    Define("Z", "sortingLayer: View.UIBackground; alwaysShow: true");
    Open<'T'>();
    Open<'A'>();
    Open<'Z'>();
    Open<'B'>();
    Open<'C'>();
    Open<'D'>();
    // D hides A, B and C below it. T sits in a higher layer, and Z stays in sight because of
    // alwaysShow.
    EXPECT_EQ(InSight(), "TDZ");
    UI().CloseView<Page<'D'>>();
    // B now covers as well, so A remains hidden while C, above B, reappears.
    EXPECT_EQ(InSight(), "TCBZ");
    UI().CloseAllView({typeid(Page<'A'>)});
    EXPECT_EQ(InSight(), "A");
    app.Advance(31);
    // C has no delay of its own and is destroyed within 31 seconds; T is kept by cacheWhenClosed.
    EXPECT_THAT(Diary(), testing::AllOf(HasSubstr("C.destroy"), testing::Not(HasSubstr("T.destroy"))));
}

TEST_F(Screens, ClosingTheLastCoveringOneShowsOnlyTheUpperOfThoseBelow) {
    Define("A");
    Define("B");
    Define("C", "hideOtherViewWhenThisOnTop: true");
    Open<'A'>();
    Open<'B'>();
    Open<'C'>()->Close();
    // A stays hidden although B does not cover it; only the upper of the two comes back.
    EXPECT_EQ(InSight(), "B");
}

TEST_F(Screens, OfAClassThatIsNoSingletonOpenAndCloseOneByOne) {
    Define("N", "destroyDelay: 2");
    const auto first = Open<'N'>(1);
    const auto second = Open<'N'>(2);
    EXPECT_EQ(InSight(), "NN");
    EXPECT_FALSE(UI().GetSingletonView<Page<'N'>>());

    EXPECT_TRUE(UI().CloseView(typeid(Page<'N'>), first));
    EXPECT_FALSE(UI().CloseView(typeid(Page<'N'>), first));
    // Without an instance the call picks one that is still open, here the second.
    EXPECT_TRUE(UI().CloseView<Page<'N'>>());
    // The earliest closed instance is reused, which also cancels its expiry, so after 3 seconds
    // only the second one is destroyed.
    EXPECT_EQ(Open<'N'>(3), first);
    app.Advance(3);
    EXPECT_TRUE(first->ViewObject() && !second->ViewObject());
}

TEST_F(Screens, AFailedOpeningLeavesNothingBehind) {
    struct Unmarked : UIView {};
    // A class without the Info attribute gives a null view and a logged error, whereas the missing
    // template below throws.
    EXPECT_FALSE(app.Await(UI().OpenView<Unmarked>()));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("The view is not marked with UIViewInfoAttribute"));
    EXPECT_THROW(Open<'X'>(), std::runtime_error);
    app.TakeErrors();

    Define("A");
    Global<ScreenDiary>().CloseWhileCreating = true;
    EXPECT_THROW(Open<'A'>(), std::runtime_error);
    EXPECT_THAT(app.TakeErrors(), testing::Contains("A 尚未初始化完成就被关闭了！"));
    Global<ScreenDiary>().CloseWhileCreating = false;
    EXPECT_TRUE(Open<'A'>()->IsOpen());
    // A single Panel shows that the attempt aborted during creation left no view object behind.
    EXPECT_EQ(window.FindAll("Panel").size(), 1U);
}

TEST_F(Screens, ReopeningDuringTheCloseAnimationRestoresTheScreen) {
    Define("A", "useCloseAnimation: true");
    const auto a = Open<'A'>();
    const auto panel = a->ViewObject()->Find("Panel");
    a->Close();
    app.Advance(0.25F);
    EXPECT_LT(panel->Scale().x, 1);
    Open<'A'>();
    app.Advance(1);
    EXPECT_EQ(panel->Scale().x, 1);
    // Also clears the diary, so the empty text expected below concerns the second closing alone.
    EXPECT_THAT(Diary(), testing::Not(HasSubstr("close")));

    a->Close();
    app.Advance(0.2F);
    // Must not restart the animation. It is over 0.6 seconds after the first Close, which is just
    // 0.4 after this one, and only then do blur and close run.
    a->Close();
    app.Advance(0.2F);
    EXPECT_EQ(panel->Scale().x, 0.5F);
    EXPECT_EQ(Diary(), "");
    app.Advance(0.2F);
    EXPECT_EQ(Diary(), "A.blur A.close ");
}

TEST_F(Screens, AMaskDimsAndBlocksAndClosesOnlyWhenInteractable) {
    // The white plate fills the bottom strip of A. World y grows upwards, so {50, 50} lies on the
    // plate and {50, 2000} above it, on the mask.
    Define("A", "mask: View.CustomInteractable; useOpenAnimation: true; Plate { anchors.fill: parent; "
                "anchors.topMargin: 1800; color: \"white\" }");
    Define("B", "mask: View.Custom");
    const auto a = Open<'A'>();
    EXPECT_EQ(a->ViewObject()->Find("Panel")->Scale().x < 1, true);
    const auto b = Open<'B'>();
    app.Advance(1);
    // White seen through the mask of B is dimmed to about 0.3.
    EXPECT_NEAR(window.ColorAt({50, 50}).r, 0.3F, 0.02F);
    window.Shot("Masks");
    window.TapAt({50, 2000});
    // The mask of B does not close on a tap, yet it keeps the tap from reaching the mask of A.
    EXPECT_TRUE(a->IsOpen() && b->IsOpen());
    b->Close();
    // Hits the centred Panel, so the mask behind it gets no tap and A stays open.
    window.TapAt({540, 1080});
    EXPECT_TRUE(a->IsOpen());
    window.TapAt({50, 2000});
    EXPECT_FALSE(a->IsOpen());
}

TEST_F(Screens, ToastsRiseFadeAndReturnToTheirPool) {
    UI().ShowToast("力道 <color=#48FF89>+3</color>");
    UI().ShowToast("体力不足");
    app.Advance(1);
    const auto toasts = UI().SafeAreaRT()->Find("UIToast")->Children();
    ASSERT_EQ(toasts.size(), 2U);
    EXPECT_THAT(window.Texts(), ElementsAre("力道 +3", "体力不足"));
    window.Shot("Toasts");
    // After one second the toast has risen 90 above the screen centre at 1080.
    EXPECT_FLOAT_EQ(toasts[0]->WorldPosition().y, 1080 + 90);
    app.Advance(1.2F);
    EXPECT_TRUE(window.Texts().empty());

    UI().ShowToast("再来");
    app.Advance(1);
    EXPECT_THAT(window.Texts(), ElementsAre("再来"));
    // Still two children after three toasts, so the third one reused a finished toast.
    EXPECT_EQ(UI().SafeAreaRT()->Find("UIToast")->ChildCount(), 2);
}

TEST_F(Screens, LieInTheSafeAreaWhileTheirMaskCoversAll) {
    window.Resize({1080, 2340});
    Screen::SetSafeArea({0, 60, 1080, 2190});
    Define("A", "mask: View.Custom");
    const auto a = Open<'A'>();
    app.Step(6);
    // Reaches from the bottom edge to 60 + 2190 = 2250, so upright only the inset at the top is
    // cut off.
    EXPECT_FLOAT_EQ(UI().SafeAreaRT()->Height(), 2250);
    EXPECT_EQ(RectTransformExtension::GetTopRightWorldCorner(*a->ViewObject()->Find("UIMask")),
              (Vec2{1080, 2340}));

    Screen::SetDeviceOrientation(Screen::Orientation::PortraitUpsideDown);
    app.Step();
    // Turned upside down, only the 60 at the low end are cut off and the area reaches the upper
    // edge.
    EXPECT_EQ(UI().SafeAreaRT()->AnchorMin(), (Vec2{0, 60.0F / 2340}));
    EXPECT_EQ(UI().SafeAreaRT()->AnchorMax(), (Vec2{1, 1}));
}

} // namespace
} // namespace Qingya::Velk
