/*
 * Builds small scenes from QML source in a test window and checks them through the SceneObject
 * side: positions, raycasts, texts and pixels. World coordinates run upwards from the bottom left,
 * while the QML inside the sources counts y down from the top, so most expected heights are 2160
 * less a QML distance. The tests cover copies of a template, faulty sources, moves made from code,
 * sorting of canvases, drawing on demand and fading.
 */
#include "platform/canvas/Screen.h"
#include "platform/widgets/Widgets.h"
#include "support/platform/TestWindow.h"

namespace Qingya {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Attached by name from the QML below. Name is bound along a path of object names, and Slots falls
// back to 1 unless the Attach block sets it. Awake notes whether the object already had its final
// parent, because a component that wakes too early would see the wrong surroundings.
class SampleRow final : public Component {
public:
    Handle<Text> Name = Bind("Name/Text");
    int Slots = Setting("slots", 1);
    bool WokeInPlace = false;

private:
    void Awake() override { WokeInPlace = Object().Parent() && Object().Parent()->Name() == "Rows"; }
};
QINGYA_COMPONENT(SampleRow);

// Passes within a distance of one unit, which leaves room for rounding in the layout. The casts
// are needed because braces refuse to narrow an int to a float.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 1;
}

class TemplateTest : public testing::Test {
protected:
    Testing::TestApplication app;
    Testing::TestWindow window{app};
};

TEST_F(TemplateTest, CopiesGetTheirOwnComponentsSettingsAndPlacesInALayout) {
    const auto root = window.ShowSource(R"(View {
        Item {
            Column { objectName: "Rows"; spacing: 10; visible: false }
        }
        Template {
            objectName: "Row"
            Item {
                width: parent.width; height: 100
                Attach { type: "SampleRow"; property int slots: 6 }
                Item { Item { objectName: "Name"; Label { objectName: "Text" } } }
                Label { objectName: "Hint"; text: "hidden"; visible: false }
            }
        }
    })");
    const auto rows = root->Find("Rows");
    rows->SetWidth(400);
    // Rows is still invisible here, so the copies are made and filled with text before they wake.
    const auto first = Instantiate(root->Find("Row"), rows);
    const auto second = Instantiate(root->Find("Row"), rows);
    first->GetComponent<SampleRow>()->Name->SetText("甲");
    second->GetComponent<SampleRow>()->Name->SetText("乙");
    // A position set by hand has to give way to the Column, which places its children itself:
    // second is still expected in the second place below.
    second->SetLocalPosition({});
    EXPECT_FALSE(first->GetComponent<SampleRow>()->WokeInPlace);

    rows->SetActive(true);
    // Had Awake run before the copy was put under Rows, the flag would have stayed false for good.
    EXPECT_TRUE(first->GetComponent<SampleRow>()->WokeInPlace);
    EXPECT_EQ(first->GetComponent<SampleRow>()->Slots, 6);
    EXPECT_THAT(window.Texts(), ElementsAre("甲", "乙"));
    // Two rows of 100 and one spacing of 10. With the top at 2160, the first row's centre is 2160
    // - 50 = 2110 and the second's is 2160 - 110 - 50 = 2000.
    EXPECT_EQ(rows->Height(), 210);
    EXPECT_THAT(second->WorldPosition(), IsAt(200, 2000));

    second->SetAsFirstSibling();
    EXPECT_THAT(second->WorldPosition(), IsAt(200, 2110));
    // The Column closes the gap at once, so first moves up from 2000 to 2110 without a frame in
    // between.
    second->DestroyImmediate();
    EXPECT_THAT(first->WorldPosition(), IsAt(200, 2110));
}

TEST_F(TemplateTest, AFaultyTemplateIsReportedByNameAndLeavesNothingBehind) {
    // Source that QML itself rejects throws, while a fault in the attached components gives back
    // an empty handle and one logged error.
    EXPECT_THROW(window.ShowSource("View { nonsense: 1 }"), std::runtime_error);

    // SampleRow finds no Name/Text here. The error names both the template and the path, and the
    // label beside the component must go too, as the last line of the test checks.
    EXPECT_FALSE(window.ShowSource(R"(View { Label { text: "x" } Attach { type: "SampleRow" } })"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(AllOf(HasSubstr("\"Test\""), HasSubstr("\"Name/Text\""))));

    EXPECT_FALSE(window.ShowSource(R"(View { Attach { type: "Nobody" } })"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("\"Nobody\"")));
    EXPECT_TRUE(window.Texts().empty());
}

TEST_F(TemplateTest, MovesFromCodeAreDrawnWhereTheyAreReportedAndSurviveAResize) {
    const auto root = window.ShowSource(R"(View {
        Plate { objectName: "Corner"; width: 100; height: 100; anchors { right: parent.right; top: parent.top } }
        Item {
            x: 100; y: 100; width: parent.width - 200; height: 800
            Plate { objectName: "Free"; width: 200; height: 40 }
        }
        Plate { objectName: "Strip"; anchors.fill: parent; visible: false }
    })");
    const auto corner = root->Find("Corner");
    const auto loose = root->Find("Free");
    const auto strip = root->Find("Strip");
    // The offset is added to the anchored place and has to outlast the resize: on a canvas of 1200
    // by 2160 the anchors give (1150, 2110), and the move makes that (1050, 2060).
    corner->SetLocalPosition(corner->LocalPosition() + Vec2{-100, -50});
    // Counted from the centre of the canvas, (600, 1080), which puts the plate at (600, 1580). Its
    // point {90, 0} is doubled to 180 and turned upwards, hence (600, 1760).
    loose->SetLocalPosition({0, 500});
    loose->SetRotation(90);
    loose->SetScale(2);
    // Takes the place of anchors.fill: the strip now spans the bottom edge, from x = 10 to 1200 -
    // 10 and from y = 0 to 60, which is 1180 by 60.
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetOffsets({10, 0}, {-10, 60});
    strip->SetActive(true);

    window.Resize({600, 1080});
    EXPECT_THAT(Screen::CanvasSize(), IsAt(1200, 2160));
    EXPECT_THAT(corner->WorldPosition(), IsAt(1050, 2060));
    EXPECT_THAT(loose->ToWorld({90, 0}), IsAt(600, 1760));
    EXPECT_THAT(strip->Size(), IsAt(1180, 60));
    EXPECT_EQ(Raycast({1050, 2060}), corner);
    EXPECT_EQ(Raycast({600, 1760}), loose);
    EXPECT_EQ(Raycast({1180, 50}), strip);
    // Unturned, the plate would reach 200 to each side of x = 600 and cover this point. Turned, it
    // reaches 40.
    EXPECT_FALSE(Raycast({750, 1580}));

    window.Resize({1600, 960});
    // A window wider than 9:16 does not widen the screen: 960 * 9 / 16 = 540.
    EXPECT_THAT(Screen::Size(), IsAt(540, 960));
}

TEST_F(TemplateTest, CanvasesSortByLayerThenOrderAndADisabledOneOnlyHides) {
    const auto top = SceneObject::Create("Root");
    top->AddComponent<Canvas>();
    const auto holder = SceneObject::Create("Toasts", top);
    holder->SetAnchors({0, 0}, {1, 1});
    const auto sheet = window.ShowSource("View { Plate { anchors.fill: parent } }");
    const auto open = [&](Handle<SceneObject> parent, int layer, int order) {
        const auto copy = Instantiate(sheet, parent);
        copy->Get<Canvas>()->SetSorting(layer, order);
        return copy;
    };
    // Opened in an order that disagrees with the sorting: the toast comes first and older last, so
    // a raycast that followed the order of creation would fail.
    const auto toast = open(holder, 107, 1);
    const auto newer = open(top, 101, 3);
    const auto older = open(top, 101, 2);
    // The original covers the same point as its copies and would still be hit once they are all
    // disabled.
    sheet->DestroyImmediate();

    for (const auto& front : {toast, newer, older}) {
        EXPECT_EQ(Raycast({500, 500}), front);
        // Disabling the front canvas uncovers the next one for the following round, though its
        // object stays active.
        front->Get<Canvas>()->SetEnabled(false);
        EXPECT_TRUE(front->ActiveInHierarchy());
    }
    EXPECT_FALSE(Raycast({500, 500}));
}

TEST_F(TemplateTest, OnlyAFrameThatChangesSomethingIsDrawn) {
    const auto root = window.ShowSource(R"(View { Dialog { objectName: "Panel"; title: "提示" } })");
    EXPECT_EQ(window.FramesDrawnDuring(1), 0);
    // The change falls due within the span measured next, so the frames counted there come from
    // it.
    After(*root, 0.5F, [&] { root->Get<Text>("Panel/Title/Text")->SetText("规则"); });
    EXPECT_GT(window.FramesDrawnDuring(1), 0);
}

// Text within a fading item draws many times slower than text in a fading colour.
TEST_F(TemplateTest, AFadeShowsAnItemsColoursAtThatShareOfTheirAlphaWhereverTheyComeFrom) {
    const auto root = window.ShowSource(R"(import Qingya
    View {
        id: view
        property color ink: "white"
        property real strength: 0.5
        Rectangle { anchors.fill: parent; color: "black" }
        Rectangle { x: 100; y: 100; width: 300; height: 300; color: "#FF0000"; Fade.strength: view.strength }
        Label { objectName: "Words"; x: 450; y: 100; size: 300; text: "一"; color: view.ink; Fade.strength: view.strength }
        // Raised text draws its style's colour once, where an outline's strokes would overlap.
        Label {
            x: 750; y: 100; size: 300; text: "一"; color: "transparent"; style: Text.Raised; styleColor: "#0000FF"
            Fade.strength: view.strength
        }
    })");
    const auto setStrength = [&](double strength) { root->GetVisual()->Set("strength", strength); };
    // The brightest of each channel down the middle of a text.
    const auto brightest = [&](float x) {
        // The largest value of each channel is kept separately, so the result does not depend on
        // where in the column the strokes of the glyph lie.
        Color most = Color::Black();
        for (const Color& pixel : window.ColumnOfPixels(x)) {
            most = {std::max(most.r, pixel.r), std::max(most.g, pixel.g), std::max(most.b, pixel.b), 1};
        }
        return most;
    };
    const auto is = [](float r, float g, float b) {
        const auto near = [](float share) { return testing::FloatNear(share, 0.02F); };
        return AllOf(testing::Field(&Color::r, near(r)), testing::Field(&Color::g, near(g)),
                     testing::Field(&Color::b, near(b)));
    };
    // The rectangle, which has no border, gets none at its edges.
    for (const Vec2 point : {Vec2{250, 1910}, Vec2{100, 1910}, Vec2{250, 2060}}) {
        // The red square covers x from 100 to 400 and y from 2060 down to 1760. The points are its
        // centre and the middles of its left and top edges, and half of red over black is 0.5.
        EXPECT_THAT(window.ColorAt(point), is(0.5F, 0, 0));
    }
    // The label starts at x = 450 and its glyph is 300 wide, so 600 runs through the middle. The
    // raised text is read at 750 + 150 = 900 likewise.
    EXPECT_THAT(brightest(600), is(0.5F, 0.5F, 0.5F));
    const float outlineAtHalf = brightest(900).b;

    // A colour that changes is faded as it comes, from its binding or from code, and the fade never
    // compounds.
    root->GetVisual()->Set("ink", Color{1, 1, 0, 1});
    EXPECT_THAT(brightest(600), is(0.5F, 0.5F, 0));
    root->Get<Text>("Words")->SetColor({1, 0, 1, 1});
    // If each fade started from the colour already faded, these two steps would darken the text
    // further instead of bringing it back to half.
    setStrength(0.25);
    setStrength(0.5);
    EXPECT_THAT(brightest(600), is(0.5F, 0, 0.5F));
    EXPECT_THAT(window.ColorAt({250, 1910}), is(0.5F, 0, 0));

    setStrength(0);
    EXPECT_THAT(window.ColorAt({250, 1910}), is(0, 0, 0));
    EXPECT_THAT(brightest(600), is(0, 0, 0));
    EXPECT_THAT(brightest(900), is(0, 0, 0));
    setStrength(1);
    EXPECT_THAT(window.ColorAt({250, 1910}), is(1, 0, 0));
    // Full strength brings back the magenta set from code, so neither the fade to nothing nor the
    // earlier binding has replaced it.
    EXPECT_THAT(brightest(600), is(1, 0, 1));
    // The raised edge is compared with itself at full strength, so its own brightness need not be
    // known.
    EXPECT_NEAR(outlineAtHalf / brightest(900).b, 0.5F, 0.03F);
}

} // namespace
} // namespace Qingya
