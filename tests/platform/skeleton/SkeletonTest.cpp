/*
 * Checks skeleton animation from the parsed file to the drawn quads and pixels. The fixture parses
 * one small sword file, puts it on a widget and records in _heard the events and completions it
 * reports. The tests then move time on and compare that list, the quads or the window's colours.
 * Time reaches the widget through the application, so the time scale and the step length decide
 * how much animation one frame covers.
 */
#include "platform/assets/AssetCatalog.h"
#include "platform/core/Strings.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The hand sits 200 along the arm and doubles what it carries, so the blade is drawn 100 by 40,
// held at the middle of its left edge. The last keys make slash last 1 second and fade 0.75.
constexpr std::string_view SwordFile = R"({
  "bones": [{"name": "arm", "position": [100, 0]}, {"name": "hand", "parent": "arm", "position": [200, 0], "scale": 2}],
  "slots": [{"name": "blade", "bone": "hand", "sprite": "White", "size": [50, 20], "pivot": [0, 0.5]}],
  "skins": {"fire": {"blade": {"color": "#FF0000"}}, "frost": {"blade": {"color": "#0000FF"}}, "bare": {"blade": {"sprite": null}}},
  "animations": {
    "slash": {"bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}, "events": [[0, "cast"], [0.5, "hit"], [1, "hit"]]},
    "fade": {"slots": {"blade": {"alpha": [[0.25, 1, "InQuad"], [0.75, 0]]}}}
  }
})";

// A small tolerance is needed because a turn by 90 degrees is not exact in floats.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01F;
}

class Skeletons : public testing::Test {
protected:
    void SetUp() override {
        _widget->OnEvent.Add([this](const std::string& name) { _heard.push_back(name); });
        _widget->OnComplete.Add([this] { _heard.emplace_back("end"); });
    }

    static std::shared_ptr<SkeletonData> Parse(std::string_view file) {
        const auto white = Sprite::FromPixels("White", 2, std::vector<std::uint32_t>(4, 0xFFFFFFFF));
        // Any key but White yields no sprite, which one of the mistakes below relies on.
        return SkeletonData::Parse("Sword", file,
                                   [&](const std::string& key) { return key == "White" ? white : nullptr; });
    }

    // The declaration order matters: the widget is created from _sword, and both are built after
    // the application.
    TestApplication _app;
    std::shared_ptr<SkeletonData> _sword = Parse(SwordFile);
    Handle<SkeletonGraphic> _widget = SkeletonGraphic::Create({}, _sword);
    std::vector<std::string> _heard;
};

TEST_F(Skeletons, BonesCarryTheirSlotsAndTracksCombine) {
    EXPECT_THAT(_widget->Quads(), IsEmpty());
    _widget->Play("slash");
    // Two seconds outlast slash, so the arm holds its last pose, turned by 90 degrees.
    _app.Advance(2);
    _widget->Play("fade", {}, 1);
    App().Step(0.25F);
    App().Step(0.25F);

    const Quad blade = _widget->Quads().at(0);
    // The turned arm puts the hand at (100, 200). The blade's lower corner is 10 * 2 = 20 below
    // its axis, which the turn swings to the right, to (120, 200).
    EXPECT_THAT(blade.BottomLeft, IsAt(120, 200));
    EXPECT_THAT(blade.Right, IsAt(0, 100));
    EXPECT_THAT(blade.Up, IsAt(-40, 0));
    // At 0.5 seconds fade is halfway between its keys. InQuad makes that 0.25, so alpha is 1 -
    // 0.25 = 0.75.
    EXPECT_FLOAT_EQ(blade.Tint.a, 0.75F);
}

TEST_F(Skeletons, JoinedSkinsAreWornInOrder) {
    // Skin names are split at the underscore, unknown parts are skipped, and the last one to set a
    // property wins.
    EXPECT_EQ(_sword->SetupPose("frost_unknown_fire").Slots[0].Tint, Color::FromRgb(0xFF0000));
    EXPECT_EQ(_sword->SetupPose("fire_frost").Slots[0].Tint, Color::FromRgb(0x0000FF));
    EXPECT_TRUE(_sword->SetupPose("fire").Slots[0].Picture);
    // Fire sets just the colour, so the picture that bare took away stays away.
    EXPECT_FALSE(_sword->SetupPose("bare_fire").Slots[0].Picture);
}

TEST_F(Skeletons, NoEventIsLostToALongFrame) {
    App().SetTimeScale(9);
    _widget->PlayLooping("");
    // One frame covers 0.25 * 9 = 2.25 seconds: two full rounds, then the cast at the start of the
    // third. The next hit would be at 2.5.
    App().Step(0.25F);
    EXPECT_THAT(_heard, ElementsAre("cast", "hit", "hit", "end", "cast", "hit", "hit", "end", "cast"));

    _heard.clear();
    _widget->Play("slash");
    _app.Advance(1);
    EXPECT_THAT(_heard, ElementsAre("cast", "hit", "hit", "end"));
}

TEST_F(Skeletons, StandStillWhileHidden) {
    _widget->SetActive(false);
    _widget->Play("slash");
    _app.Advance(2);
    _widget->SetActive(true);
    _app.Step();
    // Hidden time does not count. The animation begins at its first moment when shown, so no hit
    // is heard.
    EXPECT_THAT(_heard, ElementsAre("cast"));
}

TEST_F(Skeletons, AListenerMayReplaceTheDataOrDestroyTheWidget) {
    // At this scale a step of 0.01 seconds or more covers the whole animation, so the hits would
    // follow the cast in the same frame if the listener did not end it.
    App().SetTimeScale(100);
    const Action<const std::string&> replace = [this](const std::string&) { _widget->SetData(nullptr); };
    _widget->OnEvent.Add(replace);
    // The test keeps no pointer to this data, so the listener may drop the last one while an event
    // is being handled.
    _widget->SetData(Parse(SwordFile));
    _widget->Play("slash");
    _app.Step();
    EXPECT_THAT(_heard, ElementsAre("cast"));

    _widget->OnEvent.Set([this](const std::string&) { _widget->Object().DestroyImmediate(); });
    // The wait has to end although the first event destroys the widget. Set has replaced the
    // recording listener, so the list stays as it was.
    _app.Await(_widget->PlayOnce(_sword, "slash"));
    EXPECT_THAT(_heard, ElementsAre("cast"));
}

TEST_F(Skeletons, WhatIsMissingIsLoggedAndStillCompletes) {
    _app.Await(_widget->PlayOnce(_sword, "thrust"));
    _app.Await(_widget->PlayOnce(nullptr, "slash"));
    // The widget has no data after the call before. Even a looping animation then ends once, not
    // once per step.
    _widget->PlayLooping("slash");
    _app.Step(3);
    EXPECT_THAT(_heard, ElementsAre("end", "end", "end"));
    EXPECT_THAT(_app.TakeErrors(), SizeIs(3));
}

TEST_F(Skeletons, MistakesInTheFileAreRefused) {
    // Each pair spoils one thing in a valid file, such as a bone that is its own parent, keys out
    // of time order, or a duration shorter than the last key. A pattern that no longer matched
    // would leave the file valid and fail the test.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"("parent": "arm")", R"("parent": "hand")"},
        {R"("name": "hand")", R"("name": "arm")"},
        {R"("rotation")", R"("rotate")"},
        {R"("White")", R"("Black")"},
        {"InQuad", "Wobble"},
        {"#FF0000", "red"},
        {"[0.75, 0]", "[0.1, 0]"},
        {R"("slash": {)", R"("slash": {"duration": 0.9, )"},
    };
    for (const auto& [right, wrong] : mistakes) {
        EXPECT_ANY_THROW(Parse(ReplaceAll(SwordFile, right, wrong))) << wrong;
    }
}

TEST_F(Skeletons, ATemplatesWidgetDrawsItsTintedSlots) {
    TestWindow window(_app);
    Assets().Add("Sword_SkeletonData", _sword);
    const auto screen = window.ShowSource(R"(View { Skeleton {
        objectName: "Fx"; anchors.centerIn: parent
        skeleton: "Sword_SkeletonData"; skin: "fire"; animation: "slash"; loop: false } })");
    const Vec2 centre = screen->Get("Fx")->WorldPosition();
    const Color red = Color::FromRgb(0xFF0000);
    // At the start the blade reaches from 300 to 400 right of the centre. After the turn it stands
    // 200 to 300 above the point 100 to the right, so (100, 250) is inside it.
    EXPECT_EQ(window.ColorAt(centre + Vec2{350, 0}), red);

    _app.Advance(1.1F);
    EXPECT_NE(window.ColorAt(centre + Vec2{350, 0}), red);
    EXPECT_EQ(window.ColorAt(centre + Vec2{100, 250}), red);
    // An animation that has ended must not cause further drawing.
    EXPECT_EQ(window.FramesDrawnDuring(0.2F), 0);
}

} // namespace
} // namespace Qingya::Testing
