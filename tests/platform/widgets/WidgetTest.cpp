/*
 * Checks the widgets as a player meets them: a template is shown in a test window, input is sent
 * by name or by position, and the visible texts, colours and events are compared. NumberList fills
 * lists and grids with cells whose caption is the number of their item, so the texts on screen
 * tell which items have cells. Positions count from the bottom left of a canvas 1080 wide and 2160
 * high.
 */
#include "platform/canvas/RichText.h"
#include "platform/canvas/Screen.h"
#include "platform/widgets/Widgets.h"
#include "support/platform/TestWindow.h"

#include <numeric>

namespace Qingya {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NumberCell final : public Component {
public:
    NumberCell() {
        // Caption is bound before the constructor's body runs, and the handler reads it at each
        // click, so it uses the text the cell shows at that moment.
        Bind<Button>()->OnClick.Set([this] { Caption->SetText("tapped " + Caption->GetText()); });
    }
    Handle<Text> Caption = Bind("Text");
};

class NumberList final : public ListAdapter<int, NumberCell> {
public:
    void Fill(int count) {
        std::vector<int> numbers(count);
        // Item i has the value i, so a caption is also an index.
        std::iota(numbers.begin(), numbers.end(), 0);
        SetItems(numbers);
    }

private:
    void BindCell(NumberCell& cell, const int& number, int) override {
        // Cells can be reused for other items, so the caption is written anew each time, which
        // also removes a "tapped" left from before.
        cell.Caption->SetText(std::to_string(number));
    }
};

class WidgetTest : public testing::Test {
protected:
    Testing::TestApplication app;
    // The window is built from the application and must be declared after it.
    Testing::TestWindow window{app};
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenUsableUncoveredAndReleasedOverIt) {
    const auto root = window.ShowSource(R"(View {
        Button { objectName: "Go"; anchors.centerIn: parent; text: "下一年" }
        Plate { objectName: "Cover"; anchors.fill: parent; visible: false }
    })");
    int clicks = 0;
    const auto button = root->Get<Button>("Go");
    button->OnClick.Set([&] { ++clicks; });
    const Vec2 middle = button->Object().WorldPosition();
    // The tap goes to a fixed point instead of a name, so it can also be tried when the button is
    // disabled or covered.
    const auto clicksOfATap = [&] {
        clicks = 0;
        window.TapAt(middle);
        return clicks;
    };

    window.Tap("下一年");
    EXPECT_EQ(clicks, 1);

    const Vec2 face = middle + Vec2{-110, 0};
    const Color resting = window.ColorAt(face);
    window.Press(middle);
    EXPECT_LT(window.ColorAt(face).r, resting.r);
    // The pointer leaves before the release, so the press must not count as a click and the button
    // must return to its resting colour.
    window.MoveTo({10, 10});
    window.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window.ColorAt(face), resting);

    button->SetInteractable(false);
    EXPECT_EQ(clicksOfATap(), 0);
    EXPECT_NE(window.ColorAt(face), resting);
    button->SetInteractable(true);

    root->Find("Cover")->SetActive(true);
    EXPECT_EQ(clicksOfATap(), 0);
    EXPECT_THAT(window.Tappable(), IsEmpty());
    // The cover stays visible but lets input through to the button below it.
    root->Get<CanvasGroup>("Cover")->SetBlocksRaycasts(false);
    EXPECT_EQ(clicksOfATap(), 1);

    // The handler destroys the whole view, including the button whose click is still being
    // handled.
    button->OnClick.Set([&] { root->DestroyImmediate(); });
    window.Tap("Go");
    EXPECT_THAT(window.Texts(), IsEmpty());
}

TEST_F(WidgetTest, AnInputFieldTakesComposedTextAndEndsEditingBeforeTheNextClick) {
    const auto root = window.ShowSource(R"(View {
        InputField { objectName: "Name"; y: 200; maximumLength: 4; placeholder: "姓名" }
        Button { objectName: "Start"; y: 600 }
    })");
    std::vector<std::string> events;
    const auto field = root->Get<InputField>("Name");
    field->OnEndEdit.Set([&](const std::string& text) { events.push_back(text); });
    root->Get<Button>("Start")->OnClick.Set([&] { events.emplace_back("start"); });

    window.Tap("Name");
    // Five characters are typed into a field that takes four, so the last one is dropped.
    window.Type("李长生不老");
    // The tap first ends the editing, so the text must be heard before "start". A handler for the
    // button can then rely on the finished name.
    window.Tap("Start");
    window.ReplaceText("Name", "<b>");
    EXPECT_THAT(events, ElementsAre("李长生不", "start", "<b>"));
    EXPECT_FALSE(field->IsFocused());

    field->SetText("青崖");
    EXPECT_EQ(field->GetText(), "青崖");
    // The placeholder must not be drawn beside the text.
    EXPECT_THAT(window.Texts(), ElementsAre("青崖"));
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOnAndASliderFollowsTheHand) {
    const auto root = window.ShowSource(R"(View {
        Row {
            objectName: "Tabs"
            Attach { type: "ToggleGroup" }
            Tab { objectName: "A"; isOn: true }
            Tab { objectName: "B" }
        }
        Slider { objectName: "Volume"; y: 500; width: 472 }
    })");
    std::string heard;
    for (const auto& toggle : root->GetComponentsInChildren<Toggle>()) {
        // The handle is captured by value because the loop variable is gone when the toggle
        // changes.
        toggle->OnValueChanged.Set(
            [&, toggle](bool on) { heard += toggle->Object().Name() + (on ? "+" : "-"); });
    }
    window.Tap("B");
    window.Tap("B");
    // The old tab goes off before the new one comes on. The second tap is silent, since the group
    // does not let its last active toggle be switched off.
    EXPECT_EQ(heard, "A-B+");

    const auto slider = root->Get<Slider>("Volume");
    window.Drag("Volume", {100, 0});
    // The expected value is 0.5 + 100 / 400, which takes the travel as 400 of the 472 units.
    EXPECT_NEAR(slider->Value(), 0.75F, 0.01F);
    // NaN fails every comparison, so a plain range check could let it through; it has to end as 0.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(WidgetTest, AScrollViewDragsFlingsWheelsAndStaysWithinItsContent) {
    const auto root = window.ShowSource(R"(View {
        ScrollView {
            objectName: "Scroll"; y: 800; width: 600; height: 600
            Column {
                objectName: "Content"
                Button { objectName: "Top"; width: 600; height: 600 }
                Plate { objectName: "Rest"; width: 600; height: 3000 }
            }
        }
    })");
    const auto scroll = root->Get<ScrollView>("Scroll");
    // The drag below starts on this button and must scroll without clicking it.
    root->Get<Button>("Scroll/Content/Top")->OnClick.Set([] { ADD_FAILURE() << "A drag is not a click."; });

    window.Drag("Top", {0, 250});
    EXPECT_NEAR(scroll->Offset().y, 250, 2);
    window.Wheel("Scroll", -20);
    // The wheel asks for more than the 250 scrolled so far, and the offset stops at the start.
    EXPECT_EQ(scroll->Offset().y, 0);

    window.Press({300, 800});
    window.MoveTo({300, 900});
    window.MoveTo({300, 1000});
    window.Release();
    app.Advance(3);
    // The hand moved just 200 units, so the rest of the way must come from the fling after the
    // release. Once that has come to rest, nothing is drawn any more.
    EXPECT_GT(scroll->Offset().y, 600);
    EXPECT_EQ(window.FramesDrawnDuring(1), 0);

    scroll->SetVerticalNormalizedPosition(0);
    // Zero means the bottom here. The content is 600 + 3000 high and the view 600, so the greatest
    // offset is 3000.
    EXPECT_EQ(scroll->Offset().y, 3000);
    EXPECT_FALSE(window.Find("Top"));
    root->Find("Scroll/Content/Rest")->SetHeight(100);
    app.Step();
    // The content has shrunk to 700, so the old offset must be pulled back to 700 - 600 = 100.
    EXPECT_EQ(scroll->Offset().y, 100);
}

TEST_F(WidgetTest, AListOfTenThousandRowsKeepsOnlyTheCellsInView) {
    const auto root = window.ShowSource(R"(View {
        ScrollList {
            objectName: "List"; width: 600; height: 500; spacing: 0
            cell: Button { width: parent.width; height: 100 }
        }
    })");
    const auto list = root->Get<NumberList>("List");
    list->Fill(10000);
    // The view of 500 holds five rows of 100.
    EXPECT_THAT(window.Texts(), ElementsAre("0", "1", "2", "3", "4"));

    window.Drag("List", {0, 250});
    // The view now covers 250 to 750, and row 6 lies from 600 to 700.
    window.Tap("6");
    EXPECT_EQ(list->CellAt(6)->Caption->GetText(), "tapped 6");

    list->ScrollTo(9999);
    // The order is left open because reused cells need not be drawn in the order of their rows.
    EXPECT_THAT(window.Texts(), testing::UnorderedElementsAre("9995", "9996", "9997", "9998", "9999"));
    // Seven allows the five rows in view and two spare cells.
    EXPECT_LE(root->Find("List/Content")->ChildCount(), 7);

    // The count runs past the end of the list, and the view stands far below the two rows that
    // remain, so it must also move back to them.
    list->RemoveItemsFrom(2, 10000);
    EXPECT_THAT(window.Texts(), testing::UnorderedElementsAre("0", "1"));
    list->Fill(0);
    EXPECT_THAT(window.Texts(), IsEmpty());
}

TEST_F(WidgetTest, AGridFilledWhileHiddenFitsEachRowToItsTallestCell) {
    const auto root = window.ShowSource(R"(View {
        ScrollGrid {
            objectName: "Grid"; width: 600; height: 900; columns: 2; spacing: 10; visible: false
            cell: Button { width: 200; height: text === "1" ? 300 : 100 }
        }
    })");
    const auto grid = root->Get<NumberList>("Grid");
    grid->Fill(5);
    grid->SetActive(true);
    // Two columns of 300 put the centres at 150 and 450. Cell 1 makes the first row 300 high, so
    // its centre is 150 below the top.
    EXPECT_EQ(grid->CellAt(1)->Object().WorldPosition(), (Vec2{450, 2160 - 150}));
    // The third row begins after 300 + 10 + 100 + 10 = 420, which puts its centre at 470 and the
    // end of the content at 520.
    EXPECT_EQ(grid->CellAt(4)->Object().WorldPosition(), (Vec2{150, 2160 - 470}));
    EXPECT_EQ(grid->List().ContentSize().y, 520);
}

TEST_F(WidgetTest, AnImageIsTintedAndFilledByTheSoftwareRenderer) {
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Picture { objectName: "Bar"; width: 1080; height: 200; fillFrom: Qt.RightEdge }
    })");
    const auto image = root->Get<Image>("Bar");
    image->SetSprite(Sprite::FromPixels("Yellow", 2, std::vector<std::uint32_t>(4, 0xFFFFFF00)));
    image->SetColor({0, 1, 1, 1});
    image->SetFillAmount(0.25F);
    // A quarter of 1080 filled from the right covers x from 810 to 1080, so 850 is inside and 770
    // outside. The tint multiplies the picture: yellow times cyan leaves green.
    EXPECT_EQ(window.ColorAt({850, 2100}), (Color{0, 1, 0, 1}));
    EXPECT_EQ(window.ColorAt({770, 2100}), Color::Black());
    image->SetColor({1, 0.5F, 1, 1});
    const Color halfGreen = window.ColorAt({850, 2100});
    EXPECT_EQ(halfGreen.r, 1);
    // Half cannot be stored exactly in a colour of 8 bits per channel, hence the tolerance.
    EXPECT_NEAR(halfGreen.g, 0.5F, 0.01F);
    EXPECT_EQ(halfGreen.b, 0);
    image->SetEnabled(false);
    EXPECT_EQ(window.ColorAt({850, 2100}), Color::Black());
}

TEST_F(WidgetTest, TextDrawsItsOwnTagsAndNoOthers) {
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Label { objectName: "Line"; anchors.centerIn: parent }
    })");
    const auto text = root->Get<Text>("Line");
    // The block character fills its cell, so the pixel at the centre shows the plain text colour.
    text->SetText("<size=200><color=#00FF00>█</color></size>");
    EXPECT_GT(text->PreferredSize().y, 200);
    EXPECT_EQ(window.ColorAt({540, 1080}), (Color{0, 1, 0, 1}));
    text->SetAlpha(0.5F);
    EXPECT_NEAR(window.ColorAt({540, 1080}).g, 0.5F, 0.02F);

    // Loading the picture would log a warning.
    text->SetText("<img src='file:///missing.png'>");
    const float plainWidth = text->PreferredSize().x;
    text->SetText("<color=red><img src='file:///missing.png'></color>");
    // The unknown tag counts as ordinary text in both cases, and the colour tag adds no width of
    // its own.
    EXPECT_NEAR(text->PreferredSize().x, plainWidth, 4);
}

TEST(RichText, KeepsWhatIsNotATagAsText) {
    // A tag left open runs to the end of the text. A closing tag without an opening one, a size
    // that is no number and a malformed colour all stay visible as written.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#48FF89>灵石+5</color>", "灵石+5"},
        {"<size=48><color=#FFF>a</size>b</color>", "ab"},
        {"<size=40>open to the end", "open to the end"},
        {"a<b <<color=#FFF>c</color>>", "a<b <c>"},
        {"</color><size=big><color=#FFF\" x=\"><", "</color><size=big><color=#FFF\" x=\"><"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(RichText::Strip(markup), shown);
    }
}

} // namespace
} // namespace Qingya
