/*
 * Draws small scenes into a test window and reads single pixels back to learn what was painted.
 * Sprites whose readers count calls or note their thread show when pictures are decoded, shared
 * and let go, and weak pointers to their pixels show when the memory is freed. Points are canvas
 * units on a 1080 by 2160 canvas with y running upwards, while positions in the scene sources run
 * down from the top left. Time moves only as the tests advance the application or the window
 * draws, so each check depends on the steps before it.
 */
#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Canvas.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widgets.h"
#include "support/platform/TestWindow.h"

#include <QBuffer>
#include <QImage>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>

namespace Qingya {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color PureRed{1, 0, 0, 1};

// A right-angled triangle with legs of 200 units along the axes from the object's pivot, so a
// point is inside while its x and y are positive and add up to less than 200.
struct WedgeGraphic final : MeshGraphic {
    WedgeGraphic() {
        const MeshVertex corners[] = {{{0, 0}, PureRed}, {{200, 0}, PureRed}, {{0, 200}, PureRed}};
        const int triangle[] = {0, 1, 2};
        SetMesh(corners, triangle);
    }
};

// Stripes across the whole canvas, one quad each, red, green and blue in turn from the bottom up, turned
// about the object's pivot and lowered.
class StripesGraphic final : public SpriteBatch {
public:
    static constexpr int Count = 27;
    // 2160 / 27 gives stripes of exactly 80 units, and so of whole pixel rows at half size too.
    static constexpr float Height = 2160.0F / Count;
    static constexpr std::array<Color, 3> Colors{PureRed, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};

    void Show(float lowered, float turn, float alpha) {
        // The two unit vectors are perpendicular, so stripes turned by any angle, in radians, keep
        // their shape and still touch along their edges.
        const Vec2 across{std::cos(turn), std::sin(turn)};
        const Vec2 up{-across.y, across.x};
        std::vector<Quad> quads;
        for (int stripe = 0; stripe < Count; ++stripe) {
            // Measured from a pivot in the middle of the canvas: stripe 0 starts at the bottom,
            // -1080, and stripe 26 ends at -1080 + 27 * 80 = 1080.
            const Vec2 corner{-540, -1080 + stripe * Height};
            const Color color = Colors[static_cast<std::size_t>(stripe) % Colors.size()];
            quads.push_back({_white,
                             across * corner.x + up * corner.y - Vec2{0, lowered},
                             across * 1080.0F,
                             up * Height,
                             {color.r, color.g, color.b, alpha},
                             {1080, Height}});
        }
        SetQuads(quads);
    }

private:
    // Opaque white, so that a quad's own colour comes out unchanged.
    std::shared_ptr<Sprite> _white =
        Sprite::FromPixels("White", 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
};

class DrawingTest : public testing::Test {
protected:
    // Must stay before the window, which is built on it and has to be destroyed first.
    Testing::TestApplication app;
    Testing::TestWindow window{app};
};

// One red pixel.
constexpr std::string_view RedPng =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02"
    "\x00\x00\x00\x90\x77\x53\xDE\x00\x00\x00\x0C\x49\x44\x41\x54\x78\xDA\x63\xF8\xCF\xC0\x00\x00\x03\x01"
    "\x01\x00\xF7\x03\x41\x43\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;

// The threads that have read pictures' bytes, in order.
class ReadingThreads {
public:
    // The returned reader points back to this object, which therefore has to outlive every
    // decoding that may call it. The lock is needed because several threads may read at once.
    std::function<std::string()> Reader(std::string bytes) {
        return [this, bytes = std::move(bytes)] {
            const std::scoped_lock lock(_guard);
            _threads.push_back(std::this_thread::get_id());
            return bytes;
        };
    }

    // Returns a copy made under the lock, so the caller can look through it while other threads
    // still add to the list.
    std::vector<std::thread::id> Seen() {
        const std::scoped_lock lock(_guard);
        return _threads;
    }

private:
    std::mutex _guard;
    std::vector<std::thread::id> _threads;
};

// One red pixel that counts how often its bytes are read, on whichever thread decodes them.
std::shared_ptr<Sprite> CountedRed(std::string name, std::atomic<int>& reads) {
    // The sprite refers to the caller's counter, which must live as long as the sprite can be
    // decoded; it is atomic because the reading thread may be another one.
    return std::make_shared<Sprite>(std::move(name), Vec2{1, 1}, Sprite::NineSlice{}, [&reads] {
        ++reads;
        return std::string(RedPng);
    });
}

// Eight red pixels square, over as many canvas units, that count how often they are read.
std::shared_ptr<Sprite> CountedTile(std::string name, std::atomic<int>& reads) {
    // Unlike a single pixel, this tile can be reduced, so it shows at which density a picture was
    // decoded.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::make_shared<Sprite>(std::move(name), Vec2{8, 8}, Sprite::NineSlice{},
                                    [&reads, bytes = png.toStdString()] {
                                        ++reads;
                                        return bytes;
                                    });
}

// Like a monster's portrait, kept in its atlas from one battle to the next.
TEST_F(DrawingTest, APictureIsDecodedOnlyWhileSomethingDrawsIt) {
    std::atomic<int> reads = 0;
    const auto portrait = CountedRed("Portrait", reads);
    // The second round expects a second read: nothing decoded for the first battle may remain once
    // its picture is gone.
    for (int battle = 1; battle <= 2; ++battle) {
        const auto root = window.ShowSource(R"(View {
            Plate { anchors.fill: parent; color: "black" }
            Picture { objectName: "Foe"; width: 200; height: 200; anchors.centerIn: parent } })");
        root->Get<Image>("Foe")->SetSprite(portrait);
        EXPECT_EQ(window.ColorAt({540, 1080}), PureRed);
        app.Advance(1);
        // Asks for the pixels without holding on to them. They are shared with the picture on
        // screen, so this costs no read, and they expire once the window lets go.
        const std::weak_ptr<const QImage> drawn = portrait->Pixels();
        EXPECT_EQ(reads, battle);

        root->Destroy();
        // The view is given time to go before the window is looked at again.
        app.Advance(0.1F);
        EXPECT_NE(window.ColorAt({540, 1080}), PureRed);
        EXPECT_TRUE(drawn.expired());
    }
}

// The test's window shows the canvas at half size, and then at its own.
TEST_F(DrawingTest, APictureIsDrawnFromPixelsNoFinerThanTheWindowShowsIt) {
    // At half size the 8-unit picture covers 4 pixels and is decoded reduced. The 16-unit one, and
    // the 8-unit one in an item scaled by 2, cover 8 pixels each and need all that is stored.
    std::atomic<int> ownReads = 0;
    std::atomic<int> twiceReads = 0;
    std::atomic<int> zoomedReads = 0;
    const auto own = CountedTile("Own", ownReads);
    const auto twice = CountedTile("Twice", twiceReads);
    const auto zoomed = CountedTile("Zoomed", zoomedReads);
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Picture { objectName: "Own"; width: 8; height: 8; anchors.centerIn: parent }
        Picture { objectName: "Twice"; width: 16; height: 16 }
        Item { x: 1000; width: 8; height: 8; scale: 2; Picture { objectName: "Zoomed"; anchors.fill: parent } } })");
    root->Get<Image>("Own")->SetSprite(own);
    root->Get<Image>("Twice")->SetSprite(twice);
    root->Get<Image>("Zoomed")->SetSprite(zoomed);
    EXPECT_EQ(window.ColorAt({540, 1080}), PureRed);
    EXPECT_EQ(window.ColorAt({4, 2152}), PureRed);
    // The item grows about its centre, 4 units below the top edge at 2160, so it spans 2148 to
    // 2164 and its middle is at 2156.
    EXPECT_EQ(window.ColorAt({1004, 2164 - 8}), PureRed);

    // Whoever asks for the stored pixels of the picture shown at its own size has them read again.
    EXPECT_EQ(own->Pixels()->width(), 8);
    EXPECT_EQ(twice->Pixels()->width(), 8);
    EXPECT_EQ(zoomed->Pixels()->width(), 8);
    // One read was for the reduced pixels on screen and one for the stored ones just asked for;
    // the other two pictures already had theirs in use.
    EXPECT_EQ(ownReads, 2);
    EXPECT_EQ(twiceReads, 1);
    EXPECT_EQ(zoomedReads, 1);

    // At full size the small picture needs its 8 stored pixels. Those read a moment ago were not
    // kept by anyone, so a third read follows, and the next request shares its result.
    window.Resize({1080, 2160});
    EXPECT_EQ(window.ColorAt({540, 1080}), PureRed);
    EXPECT_EQ(ownReads, 3);
    EXPECT_EQ(own->Pixels()->width(), 8);
    EXPECT_EQ(ownReads, 3);
    EXPECT_EQ(twiceReads, 1);
}

TEST_F(DrawingTest, APictureThatCannotBeDecodedIsLoggedOnceAndDrawsNothing) {
    const auto broken = std::make_shared<Sprite>("Broken", Vec2{2, 2}, Sprite::NineSlice{},
                                                 [] { return std::string("not a picture"); });
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Picture { objectName: "First"; width: 200; height: 200; anchors.centerIn: parent }
        Picture { objectName: "Second"; width: 200; height: 200; y: 0 } })");
    root->Get<Image>("First")->SetSprite(broken);
    EXPECT_EQ(window.ColorAt({540, 1080}), Color::Black());
    // The second picture tries the same sprite after the first has failed, so a single logged
    // error means the failure is remembered by the sprite and not by the picture.
    root->Get<Image>("First")->SetEnabled(false);
    root->Get<Image>("Second")->SetSprite(broken);
    EXPECT_EQ(window.ColorAt({100, 2100}), Color::Black());
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(DrawingTest, ATapPlaysASkeletonWhoseEventStartsATween) {
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Skeleton { objectName: "Fx"; anchors.centerIn: parent }
        Plate { objectName: "Target"; width: 100; height: 100; color: "white" }
        Button { anchors.bottom: parent.bottom; objectName: "Strike" }
    })");
    const auto dot = Sprite::FromPixels("Dot", 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF));
    const auto effect = root->Get<SkeletonGraphic>("Fx");
    // The resolver ignores the name and returns the white dot, which the slot stretches to 200 by
    // 40 and tints red.
    effect->SetData(SkeletonData::Parse("Bolt", R"({
        "bones": [{"name": "tip"}],
        "slots": [{"name": "dot", "bone": "tip", "sprite": "Dot", "size": [200, 40], "color": "#FF0000"}],
        "animations": {"fly": {"bones": {"tip": {"position": [[0, [0, 0]], [1, [100, 400]]]}},
                               "events": [[0.5, "hit"]]}}})",
                                        [&](const std::string&) { return dot; }));
    effect->OnEvent.Set([&](const std::string&) { Tweens::Move(root->Find("Target"), {0, -500}, 1); });
    root->Get<Button>("Strike")->OnClick.Set([&] { effect->Play("fly"); });

    window.Tap("Strike");
    // Still short of the event at 0.5 seconds, so the target has not left the top left corner.
    app.Advance(0.4F);
    EXPECT_EQ(window.ColorAt({50, 2110}), Color::White());

    app.Advance(2);
    // The bone ends 100 right of and 400 above the centre, so the dot covers 540 to 740 across and
    // 1460 to 1500 up. The first point is inside it, while the second lies 40 above its edge and
    // would be red if width and height were swapped.
    EXPECT_EQ(window.ColorAt({720, 1480}), PureRed);
    EXPECT_EQ(window.ColorAt({640, 1540}), Color::Black());
    // The tween began at 0.5 seconds and lasted one, so after 2.4 it is over, with the target's
    // centre 500 below the canvas's: 1080 - 500 = 580.
    EXPECT_EQ(window.ColorAt({540, 580}), Color::White());
    // With animation and tween both finished, nothing changes any more and no frame may be drawn.
    EXPECT_EQ(window.FramesDrawnDuring(1), 0);
}

// Like a skill's effect, whose sprites switch as it plays.
TEST_F(DrawingTest, ASkeletonsPicturesAreDecodedOnWorkersAsItsAnimationStartsNotAsEachFirstShows) {
    ReadingThreads reads;
    const auto red =
        std::make_shared<Sprite>("Red", Vec2{1, 1}, Sprite::NineSlice{}, reads.Reader(std::string(RedPng)));
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Skeleton { objectName: "Fx"; anchors.centerIn: parent } })");
    const auto effect = root->Get<SkeletonGraphic>("Fx");
    // The slot is empty for the first half second, so the checks at 0.25 and 0.75 seconds fall on
    // either side of the switch to the red picture.
    effect->SetData(SkeletonData::Parse("Flash", R"({
        "slots": [{"name": "flash", "size": [200, 200]}],
        "animations": {"strike": {"slots": {"flash": {"sprite": [[0, null], [0.5, "Red"]]}}}}})",
                                        [&](const std::string&) { return red; }));
    effect->Play("strike");
    app.Advance(0.25F);
    EXPECT_EQ(window.ColorAt({540, 1080}), Color::Black());
    app.Advance(0.5F);
    EXPECT_EQ(window.ColorAt({540, 1080}), PureRed);
    const std::vector<std::thread::id> readers = reads.Seen();
    // One read in all, and on a thread other than the test's, which is the one that advances the
    // game.
    ASSERT_EQ(readers.size(), 1);
    EXPECT_NE(readers[0], std::this_thread::get_id());
}

// Like a screen's weather under a screen that covers it.
TEST_F(DrawingTest, AnAnimationOutOfSightDrawsNoFramesAndShowsWhereItEndedOnceBackInSight) {
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Skeleton { objectName: "Fx"; anchors.centerIn: parent } })");
    const auto dot = Sprite::FromPixels("Dot", 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF));
    const auto effect = root->Get<SkeletonGraphic>("Fx");
    effect->SetData(SkeletonData::Parse("Drift", R"({
        "bones": [{"name": "tip"}],
        "slots": [{"name": "dot", "bone": "tip", "sprite": "Dot", "size": [100, 100], "color": "#FF0000"}],
        "animations": {"drift": {"bones": {"tip": {"position": [[0, [0, 0]], [1, [0, 600]]]}}}}})",
                                        [&](const std::string&) { return dot; }));
    // Sits on the root, so switching it off hides the whole view without stopping the animation.
    const auto canvas = root->GetOrAddComponent<Canvas>();
    effect->Play("drift");
    app.Advance(0.1F);
    // After 0.1 of its one second the dot has risen 60 of 600 units, to 1140, and reaches 50 to
    // each side.
    EXPECT_EQ(window.ColorAt({540, 1140}), PureRed);

    canvas->SetEnabled(false);
    // The two hidden seconds outlast the animation, so the dot must appear at its end, 1080 + 600
    // = 1680, and no longer where it was last drawn.
    EXPECT_EQ(window.FramesDrawnDuring(2), 0);
    canvas->SetEnabled(true);
    EXPECT_EQ(window.ColorAt({540, 1680}), PureRed);
    EXPECT_EQ(window.ColorAt({540, 1140}), Color::Black());
}

TEST_F(DrawingTest, APictureThatWasDrawnEmptyFillsInItsOwnPlace) {
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Bar { objectName: "Bar"; anchors.centerIn: parent } })");
    // Reading this colour draws the bar while it is still empty, which has to happen before the
    // value is set.
    const Color track = window.ColorAt({540, 1080});
    root->Get<Slider>("Bar")->SetValue(1);
    EXPECT_NE(window.ColorAt({540, 1080}), track);
    // The top left corner lies outside the bar and must stay black when the fill first appears.
    EXPECT_EQ(window.ColorAt({240, 2140}), Color::Black());
}

// A screen's pictures are decoded on worker threads while it is built, and what goes wrong there is logged on
// the game's thread.
TEST_F(DrawingTest, PicturesAreDecodedAheadOfTheFirstDrawAndTheirFailuresLoggedInTheGame) {
    const std::string whole(RedPng);

    ReadingThreads reads;
    Assets().Add("Red",
                 std::make_shared<Sprite>("Red", Vec2{1, 1}, Sprite::NineSlice{}, reads.Reader(whole)));
    // Only the first fifty bytes are handed over, so this picture is read but cannot be decoded.
    Assets().Add("Cut", std::make_shared<Sprite>("Cut", Vec2{1, 1}, Sprite::NineSlice{},
                                                 reads.Reader(whole.substr(0, 50))));
    // A backdrop's own paper, which this screen replaces, is not decoded at all.
    Assets().Add("Kit[PaperGround]", std::make_shared<Sprite>("PaperGround", Vec2{1, 1}, Sprite::NineSlice{},
                                                              reads.Reader(whole)));
    window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Picture { anchors { left: parent.left; top: parent.top } width: 400; height: 400; sprite: "Red" }
        Picture { anchors { right: parent.right; top: parent.top } width: 400; height: 400; sprite: "Cut" }
        Item { anchors.bottom: parent.bottom; width: 400; height: 400; Backdrop { sprite: "Red" } } })");

    EXPECT_EQ(window.ColorAt({200, 1960}), PureRed);
    EXPECT_EQ(window.ColorAt({880, 1960}), Color::Black());
    EXPECT_EQ(window.ColorAt({200, 200}), PureRed);
    const std::vector<std::thread::id> readers = reads.Seen();
    // One read for the red picture, though a picture and a backdrop both show it, one for the cut
    // picture, and none for the paper.
    ASSERT_EQ(readers.size(), 2);
    EXPECT_NE(readers[0], std::this_thread::get_id());
    EXPECT_NE(readers[1], std::this_thread::get_id());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("The picture 'Cut' cannot be decoded."));

    // The thread has ended before the list is checked, yet its warning is not there: messages from
    // other threads reach the log only when the game's own thread next does its work, here in
    // Draw.
    std::thread([] { qWarning("A worker's warning"); }).join();
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
    window.Draw();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("A worker's warning"));
}

// Like the loader's backdrop, which the start screen shows too and which is closed as that screen opens.
TEST_F(DrawingTest, AScreenThatOpensWithThePictureOfOneClosingUnderItTakesOverItsPixels) {
    std::atomic<int> reads = 0;
    Assets().Add("Title", CountedRed("Title", reads));
    const auto loader = window.ShowSource(R"(View { Backdrop { sprite: "Title" } })");
    EXPECT_EQ(window.ColorAt({540, 1080}), PureRed);

    const auto start = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Picture { width: 400; height: 400; anchors.centerIn: parent; sprite: "Title" } })");
    // The loader goes before the new view has been drawn even once, so the view must already hold
    // the pixels by then. Otherwise the next draw would read the picture a second time.
    loader->DestroyImmediate();
    EXPECT_EQ(window.ColorAt({540, 1080}), PureRed);
    EXPECT_EQ(window.ColorAt({100, 100}), Color::Black());
    EXPECT_EQ(reads, 1);
}

// A decoding still under way would otherwise run on into the toolkit's own ending, or the process's.
TEST_F(DrawingTest, TheGameEndsOnlyOnceThePicturesBeingDecodedAheadAre) {
    std::atomic<bool> read = false;
    const auto slow = std::make_shared<Sprite>("Slow", Vec2{1, 1}, Sprite::NineSlice{}, [&] {
        std::this_thread::sleep_for(200ms);
        read = true;
        return std::string(RedPng);
    });
    const auto ticket = slow->DecodeAhead();
    // Reading takes 200 milliseconds, so the flag is set on return only if quitting waits for it.
    // A reader running on past the test would also write to a local variable that no longer
    // exists.
    app.Quit();
    EXPECT_TRUE(read);
    // Leaves the fixture with a running application for its teardown.
    app.Restart();
}

TEST_F(DrawingTest, AMeshOnAnObjectMadeInCodeIsDrawnFromItsPivotAfterARestartToo) {
    // The second run draws the same scene after a restart, which is why the window is opened again
    // at the end of the first.
    for (int run = 0; run < 2; ++run) {
        const auto root = window.ShowSource(R"(View { Plate { anchors.fill: parent; color: "black" } })");
        SceneObject::Create("Chart", root)->AddComponent<WedgeGraphic>();
        // The object sits at the canvas's centre, so this point is at 20, 140 in the triangle, and
        // 160 is less than 200. The next is at 160, 140, and 300 puts it outside.
        EXPECT_EQ(window.ColorAt({560, 1220}), PureRed);
        EXPECT_EQ(window.ColorAt({700, 1220}), Color::Black());
        app.Restart();
        window.Open();
    }
}

// One picture, drawn as a batch, as a skeleton's attachment is.
class TileBatch final : public SpriteBatch {
public:
    void Show(const std::shared_ptr<Sprite>& picture) {
        // Eight pixels over 80 units are enlarged even in the half-size window, so the batch needs
        // the stored pixels.
        const Quad quad{picture, {0, 0}, {80, 0}, {0, 80}, Color::White(), {80, 80}};
        SetQuads({&quad, 1});
    }
    // Empties the batch but keeps the component, so the same object can show the picture again.
    void Hide() { SetQuads({}); }
};

// Like a battle's effect, played again and again.
TEST_F(DrawingTest, ABatchsPictureDrawnLatelyIsNotDecodedAgainButOneLongUndrawnIsLetGo) {
    std::atomic<int> reads = 0;
    const auto spark = CountedTile("Spark", reads);
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Plate { objectName: "Ticker"; width: 10; height: 10; color: "white" } })");
    const auto batch = SceneObject::Create("Spark", root)->AddComponent<TileBatch>();
    int drawn = 0;
    const auto drawFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app.Step();
            // Moves the ticker one unit back and forth so that every frame has something to
            // repaint, even while the batch is empty.
            root->Find("Ticker")->SetLocalPosition({static_cast<float>(++drawn % 2), 0});
            window.Draw();
        }
    };
    for (int play = 0; play < 3; ++play) {
        batch->Show(spark);
        drawFrames(1);
        batch->Hide();
        // Sixty frames without the tile separate the plays, and the pixels must outlast each gap
        // for the reads to stay at one.
        drawFrames(60);
    }
    EXPECT_EQ(reads, 1);

    // The batch is hidden and this pointer owns nothing, so pixels that are still alive must be
    // held by the drawing side.
    const std::weak_ptr<const QImage> pixels = spark->Pixels();
    EXPECT_FALSE(pixels.expired());
    EXPECT_EQ(reads, 1);
    // After a battle the next screens may hardly draw, and what it kept still goes once its time is up.
    app.Advance(5);
    drawFrames(1);
    EXPECT_TRUE(pixels.expired());
}

// Like a fighter's bar, which fills as it waits and is drawn finer each time the fighter swells as it acts.
TEST_F(DrawingTest, APictureDrawnFinerForAMomentIsNotDecodedAgainTheNextTime) {
    std::atomic<int> reads = 0;
    const auto fill = CountedTile("Fill", reads);
    const auto root = window.ShowSource(R"(View {
        Plate { anchors.fill: parent; color: "black" }
        Item { objectName: "Fighter"; width: 8; height: 8; anchors.centerIn: parent
            Picture { objectName: "Bar"; anchors.fill: parent } } })");
    const auto bar = root->Get<Image>("Fighter/Bar");
    bar->SetSprite(fill);
    const auto fighter = root->Find("Fighter");
    // Scaling the fighter alone does not redraw the bar, so its fill changes with each draw, as in play.
    float filled = 0;
    const auto show = [&](float scale) {
        fighter->SetScale(scale);
        // Starting from 0 this gives 1, 0.5, 0.75, 0.625 and so on, so no draw repeats the fill of
        // the one before and the fill never drops below a half.
        bar->SetFillAmount(filled = 1 - filled / 2);
        window.Draw();
    };
    const auto act = [&] {
        // In the half-size window the 8-unit bar covers 6 pixels at scale 1.5 and 4 at scale 1, so
        // each turn asks for a finer and then a coarser size.
        show(1.5F);
        show(1);
    };
    act();
    // The first turn sets the measure; what matters is that later turns add nothing to it.
    const int readsForOneTurn = reads;
    act();
    act();
    EXPECT_EQ(reads, readsForOneTurn);

    // All 8 stored pixels are at hand without another read, although the bar was last drawn 4
    // pixels wide. They are the finer source kept for the next swelling, and go once five seconds
    // have passed and the bar is drawn again.
    const std::weak_ptr<const QImage> finer = fill->Pixels(1);
    ASSERT_FALSE(finer.expired());
    EXPECT_EQ(finer.lock()->width(), 8);
    EXPECT_EQ(reads, readsForOneTurn);
    app.Advance(5);
    show(1);
    EXPECT_TRUE(finer.expired());
}

// The software renderer paints a large batch in bands of rows on several threads.
TEST_F(DrawingTest, ABatchOverTheWholeWindowIsPaintedInBandsThatMeetExactly) {
    const auto root = window.ShowSource(R"(View { Plate { anchors.fill: parent; color: "black" } })");
    SceneObject::Create("Stripes", root)->AddComponent<StripesGraphic>()->Show(0, 0, 1);
    // One column near each edge and one in the middle, so a band that stops short on either side
    // is noticed.
    for (const float x : {2.0F, 540.0F, 1078.0F}) {
        const std::vector<Color> column = window.ColumnOfPixels(x);
        const auto rowsPerStripe = column.size() / StripesGraphic::Count;
        ASSERT_EQ(column.size() % StripesGraphic::Count, 0U);
        // Collected instead of checked one by one, so that a failure lists all the wrong rows and
        // shows where bands fail to meet.
        std::vector<std::size_t> wrongRows;
        for (std::size_t row = 0; row < column.size(); ++row) {
            // Rows count from the top and stripes from the bottom. With 1080 rows of 40 per
            // stripe, row 0 gives 1079 / 40 = 26, the topmost stripe, and 26 % 3 = 2 makes it
            // blue.
            const std::size_t stripe = (column.size() - 1 - row) / rowsPerStripe;
            if (column[row] != StripesGraphic::Colors[stripe % StripesGraphic::Colors.size()]) {
                wrongRows.push_back(row);
            }
        }
        EXPECT_THAT(wrongRows, IsEmpty()) << "at " << x;
    }
}

// Each frame repaints only what changed, so nothing of an earlier frame may show.
TEST_F(DrawingTest, ABatchThatMovesLeavesTheWindowAsAWholeDrawWouldShowIt) {
    const auto root = window.ShowSource(R"(View { Plate { anchors.fill: parent; color: "black" } })");
    const auto stripes = SceneObject::Create("Stripes", root)->AddComponent<StripesGraphic>();
    // Lastly only the colour changes, in the same place.
    for (const auto& [lowered, turn, alpha] : {std::tuple{0.0F, 0.05F, 0.6F},
                                               {30.0F, 0.08F, 0.6F},
                                               {75.0F, -0.03F, 0.6F},
                                               {400.0F, 0.0F, 0.6F},
                                               {400.0F, 0.0F, 0.9F}}) {
        // Each position is drawn before the next is set, since leftovers can only come from a
        // frame that was really painted. The stripes are partly transparent, so remains under them
        // would show, and lowering them by 400 uncovers the plate at the top, where the old ones
        // must be wiped away.
        stripes->Show(lowered, turn, alpha);
        window.Draw();
    }
    EXPECT_EQ(window.PixelsUnlikeAWholeDraw(), 0);
}

// The painter copies a picture shown at its own size on whole pixels, and filters every other.
TEST_F(DrawingTest, APictureShownLargerThanItsPixelsIsFilteredNotCopied) {
    const auto root = window.ShowSource(R"(View { Plate { anchors.fill: parent; color: "black" } })");
    // A red pixel and a blue one, stretched a hundred times across the middle of the canvas.
    struct HalvesGraphic final : SpriteBatch {
        HalvesGraphic() {
            // Centred on the pivot, 200 units wide, so the two colours meet exactly at the middle
            // of the canvas.
            const Quad halves{
                Sprite::FromPixels("Halves", 2, std::vector<std::uint32_t>{0xFFFF0000, 0xFF0000FF}),
                {-100, -10},
                {200, 0},
                {0, 20},
                {1, 1, 1, 1},
                {200, 20}};
            SetQuads(std::span(&halves, 1));
        }
    };
    SceneObject::Create("Halves", root)->AddComponent<HalvesGraphic>();
    // A plain copy would give pure red or pure blue here, with the other channel at 0. Filtering
    // blends the two pixels where they meet, so both channels must be clearly present.
    const Color middle = window.ColorAt({540, 1080});
    EXPECT_GT(middle.r, 0.25F);
    EXPECT_GT(middle.b, 0.25F);
}

} // namespace
} // namespace Qingya
