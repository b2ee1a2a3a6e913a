/*
 * Tests the small helpers of the framework one group at a time: object trees, rectangles, text
 * quads, collections, the type registry, converters, number texts, easing curves, bindable
 * properties, files and logging. The tests share nothing but the Box helper. Those that need scene
 * objects, random rolls, global registries or logs first create a TestApplication, step it where
 * work takes effect in a later frame, and take the logged errors or warnings from it to compare
 * them.
 */
#include "framework/databind/BindableProperty.h"
#include "framework/extensions/BigDoubleExtension.h"
#include "framework/extensions/CollectionExtensions.h"
#include "framework/extensions/JsonTypeRegister.h"
#include "framework/extensions/SceneObjectExtension.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/components/RectTransformSizeFitter.h"
#include "framework/ui/components/UIOrder.h"
#include "framework/utils/Debugger.h"
#include "framework/utils/EaseProvider.h"
#include "framework/utils/FileUtil.h"
#include "framework/utils/SmallUtils.h"
#include "framework/utils/StringConverter.h"
#include "framework/utils/UIUtil.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Files.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Velk {
namespace {

using testing::ElementsAre;
using namespace RectTransformExtension;

Handle<SceneObject> Box(const char* name, Vec2 size, const Handle<SceneObject>& parent = {}) {
    const auto box = SceneObject::Create(name, parent);
    box->SetSize(size);
    return box;
}

TEST(Hierarchies, AreWalkedChildrenFirstAndSkipRejectedSubtrees) {
    using namespace TransformExtension;
    Testing::TestApplication app;
    const auto a = SceneObject::Create("A");
    const auto c = AddChild(AddChild(a, "B"), "C");
    AddChild(AddChild(a, "D"), "E")->AddComponent<ParticleEffect>()->Duration = 2;
    const auto names = [](const Objects& objects) {
        return Join(CompatUtil::ConvertAll(objects, [](auto o) { return o->Name(); }), "");
    };
    // The tree is A with the branches B to C and D to E. The walk goes level by level, so both
    // children come before either grandchild.
    EXPECT_EQ(names(GetDescendants(a)), "BDCE");
    // Rejecting B drops C with it, although C itself would have passed.
    EXPECT_EQ(names(GetDescendantsExcept(a, [](auto& object) { return object->Name() == "B"; })), "DE");

    OrderedMap<Handle<SceneObject>, std::string> paths;
    GetDescendantsAndRelativePaths(a, paths);
    // The path begins below the starting object, so A is not part of it.
    EXPECT_EQ(paths.At(c), "/B/C");
    // An object counts as its own ancestor here, and the count for C, which sits under B under A,
    // is 3 and not 2.
    EXPECT_TRUE(IsAncestorOf(a, c) && IsAncestorOf(c, c) && !IsAncestorOf(c, a));
    EXPECT_EQ(GetNumberOfAncestors(c), 3);
    EXPECT_EQ(SceneObjectExtension::GetParticleEffectDuration(a), 2);
    EXPECT_TRUE(GetComponentAtPath<ParticleEffect>(a, "D/E") && !GetComponentAtPath<ParticleEffect>(a));
    DestroyAllChildren(a);
    // Destruction is checked after a step. The handle does not keep its object alive and turns
    // empty once that is gone, even for a grandchild.
    app.Step();
    EXPECT_FALSE(c);
}

TEST(Rectangles, APointLeftOfOrBelowOneIsOutsideNotMirrored) {
    Testing::TestApplication app;
    const auto box = Box("Box", {200, 100});
    box->SetScale(2);
    const Vec2 corner = GetBottomLeftWorldCorner(*box);
    // At scale 2 the box covers 400 by 200 in the world, so a step of (100, 50) from its corner is
    // pixel (50, 25).
    EXPECT_EQ(GetPixelFromWorldPoint(*box, corner + Vec2{100, 50}), (Vec2{50, 25}));
    // Each axis outside the box gives -1 by itself. Here x lies left of it while y still counts;
    // below, 500 is beyond the width of 400 and -50 is under the lower edge.
    EXPECT_EQ(GetPixelFromWorldPoint(*box, corner + Vec2{-100, 50}), (Vec2{-1, 25}));
    EXPECT_EQ(GetPixelFromWorldPoint(*box, corner + Vec2{500, -50}), (Vec2{-1, -1}));
}

TEST(Rectangles, KeepTheirAnchorsWhenSetAgainstAnEdge) {
    Testing::TestApplication app;
    const auto parent = Box("Parent", {400, 400});
    const auto child = Box("Child", {100, 100}, parent);
    SetPivot(SetAnchor(*child, AnchorPresets::TopRight), PivotPresets::BottomLeft);
    // The parent is 400 wide, so an inset of 40 and a width of 60 leave 300 on the right.
    // Downwards, 100 and a height of 200 leave 100 at the bottom. The anchors stay in the top
    // right corner all the while.
    SetInsetAndSizeFromParentLeftEdgeWithCurrentAnchors(*child, 40, 60);
    SetInsetAndSizeFromParentTopEdgeWithCurrentAnchors(*child, 100, 200);
    EXPECT_EQ(child->AnchorMin(), (Vec2{1, 1}));
    EXPECT_EQ(GetInsetFromParentRightEdge(*child, *parent), 300);
    EXPECT_EQ(GetInsetFromParentBottomEdge(*child, *parent), 100);

    // Moves the anchors onto the edges and leaves the rectangle where it is. From the lower left,
    // x runs from 40/400 = 0.1 to 100/400 = 0.25 and y from 100/400 = 0.25 to 300/400 = 0.75.
    UIUtil::BringAnchorsToRectFor(*child);
    EXPECT_EQ(child->AnchorMin(), (Vec2{0.1F, 0.25F}));
    EXPECT_EQ(child->AnchorMax(), (Vec2{0.25F, 0.75F}));
    EXPECT_NEAR(child->Width(), 60, 1e-3);
}

TEST(Rectangles, AFitterReachesIntoTheUnsafeStripAndAnOrderSortsItsCanvas) {
    Testing::TestApplication app;
    Screen::SetSafeArea({0, 0, 1080, 2100});
    const auto parent = Box("Parent", {400, 400});
    const auto bar = Box("Bar", {100, 50}, parent);
    bar->AddComponent<RectTransformSizeFitter>()->stretchMode = StretchMode::Top;
    const auto tips = SceneObject::Create("Tips");
    tips->AddComponent<UIOrder>()->SetSortingLayerName("UITips");
    // Both components do their work in the frames that follow, not when they are added.
    app.Step(4);
    // The bar grows by 60, from 50 to 110, and starts 60 above its parent. Its lower edge is thus
    // 50 below the parent's top, as for a bar of the old height.
    EXPECT_EQ(bar->Height(), 110);
    EXPECT_EQ(GetInsetFromParentTopEdge(*bar, *parent), -60);
    // No Canvas was added by hand, so UIOrder must have seen to one.
    EXPECT_EQ(tips->GetComponent<Canvas>()->SortingLayer(), 107);
}

TEST(CharacterQuads, FollowTheLaidOutText) {
    Testing::TestApplication app;
    Testing::TestWindow window(app);
    const auto text =
        window.ShowSource(R"(View { Label { objectName: "Words"; x: 100; width: 130; size: 40 } })")
            ->Get<Text>("Words");
    // Markup does not count as characters, so the indices 0 to 3 are the four signs. At size 40,
    // three of them take 120 of the width of 130 and the fourth wraps. The second one starts at
    // 100 + 40 = 140.
    text->SetText("青<color=#FF0000>崖</color>岁时");
    EXPECT_NEAR(UIUtil::GetCharQuadCenterLeftPositionInWorldSpaceScaledByCanvas(*text, 1)->x, 140, 1);
    const Vec2 first = *UIUtil::GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(*text, 0);
    const Vec2 wrapped = *UIUtil::GetCharQuadCenterPositionInWorldSpaceScaledByCanvas(*text, 3);
    EXPECT_NEAR(wrapped.x, first.x, 1);
    // World y grows upwards, so the second line has the smaller value.
    EXPECT_LT(wrapped.y, first.y - 35);
    // One past the last character gives nothing instead of a quad.
    EXPECT_FALSE(UIUtil::GetCharQuadVertsInObjectSpaceUnscaledByCanvas(*text, 4));
}

TEST(Collections, AreEditedAndShuffled) {
    Testing::TestApplication app;
    // Keeps the first of each value in order: 3, 1, 2. Removing 1 leaves 3, 2, and Pop takes the 2
    // from the end.
    std::vector<int> list = IEnumerableExtension::RemoveDuplicates(std::vector{3, 1, 3, 2, 1});
    EXPECT_FALSE(ICollectionExtension::AddUnique(list, 1));
    EXPECT_TRUE(ICollectionExtension::TryRemove(list, 1));
    EXPECT_EQ(ListExtension::Pop(list), 2);
    EXPECT_THAT(list, ElementsAre(3));
    // The two shuffles share this queue, so their order matters. The results fit two rolls for the
    // three elements, swapping from the front on, where 0.9 * 3 picks index 2, and the other three
    // rolls for the four elements, swapping from the back.
    app.Rolls().Queue({0.9, 0.0, 0.0, 0.9, 0.0});
    EXPECT_THAT(IEnumerableExtension::Shuffle(std::vector{1, 2, 3}, app.Rolls()), ElementsAre(3, 2, 1));
    EXPECT_THAT(RandomExtension::ShuffledArray(4), ElementsAre(1, 3, 2, 0));
}

// A template, so that the search below has to find subclasses by the name in front of the type
// arguments.
template <class T>
struct Vessel {
    virtual ~Vessel() = default;
};
struct Cauldron : Vessel<int> {
    virtual void Boil() = 0;
};
struct OldCauldron : Cauldron {
    void Boil() override {}
};

TEST(RegisteredTypes, AreFoundByBaseAttributeAndName) {
    Testing::TestApplication app;
    auto& registry = Global<TypeRegistry>();
    const std::string vessel = Split(registry.Register<Vessel<int>>().FullName, "<").front();
    // The addresses are compared after further registrations, so the registry must not move its
    // entries.
    const TypeInfo* cauldron = &registry.Register<Cauldron, Vessel<int>>();
    const TypeInfo* old = &registry.Register<OldCauldron, Cauldron>(ObsoleteAttribute{});
    EXPECT_THAT(TypeExtension::GetSubTypesInAssemblies(vessel), ElementsAre(cauldron, old));
    // With both flags off, the abstract Cauldron is left out and the obsolete class stays. With
    // both on, it is the other way round.
    EXPECT_THAT(TypeExtension::GetAllChildClasses(vessel, false, false), ElementsAre(old));
    EXPECT_THAT(TypeExtension::GetAllChildClasses(vessel, true, true), ElementsAre(cauldron));
    EXPECT_TRUE(TypeExtension::GetAttribute<ObsoleteAttribute>(OldCauldron()));
    EXPECT_EQ(FromJson<const TypeInfo*>(ToJson(old)), old);
}

TEST(Converters, ReadShortTextsAndWriteValueTypes) {
    using StringConverterExtension::TryConvert;
    // A fifth part is ignored, while fewer than four, or one that is no number, give nothing.
    EXPECT_EQ(TryConvert<Rect>("1,2,3,4,x"), (Rect{1, 2, 3, 4}));
    // Compares an optional with false, which holds only if a value was read. The EXPECT_FALSE
    // below asks instead whether the optionals are empty.
    EXPECT_EQ(TryConvert<bool>(" FALSE "), false);
    EXPECT_FALSE(TryConvert<Rect>("1,2,3") || TryConvert<Rect>("1,2,x,4") || TryConvert<bool>("1") ||
                 TryConvert<int>("1"));
    EXPECT_EQ(ToJsonText(Bounds{{1, 2, 3}, {}}),
              R"({"center":{"x":1.0,"y":2.0,"z":3.0},"size":{"x":0.0,"y":0.0,"z":0.0}})");
    // The constructor takes w first, while the JSON ends with it.
    EXPECT_EQ(ToJsonText(Quat(1, 0, 0, 0.5F)), R"({"x":0.0,"y":0.0,"z":0.5,"w":1.0})");
    EXPECT_EQ(ToJsonText(ColorExtension::SetAlpha(Color32{}, 255)), R"({"r":0,"g":0,"b":0,"a":255})");
    // A text that is no colour becomes opaque magenta.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGBA(ColorExtension::ToColor("no colour")), "FF00FFFF");
}

TEST(NumberTexts, OfBytesAndBigNumbersTakeUnits) {
    using namespace BigDoubleExtension;
    Testing::TestApplication app;
    // A byte count moves to the next unit once it is more than half of it: 512 stays as it is, 513
    // / 1024 is shown as 0.5. Negative counts stay in bytes. Big numbers are given as mantissa and
    // exponent, so {3.25, 17} is 325 times 1e15, and 1e15 is aa.
    const std::pair<std::string, const char*> cases[] = {
        {ByteUtil::ToHumanReadable(512), "512.0Bytes"},
        {ByteUtil::ToHumanReadable(513), "0.5KB"},
        {ByteUtil::ToHumanReadable(1 << 20), "1.0MB"},
        {ByteUtil::ToHumanReadable(-123456), "-123,456.0Bytes"},
        {ToHumanReadable(999), "999"},
        {ToHumanReadable(1500), "1.50K"},
        {ToHumanReadable({2, 7}), "20M"},
        {ToHumanReadable({3.25, 17}), "325aa"},
        {ToHumanReadable({1, 948}), "1ZZZZ"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Past the last unit, the number is written out: a 1 and 951 zeros.
    EXPECT_EQ(ToHumanReadable({1, 951}).size(), 952U);
    // Case matters in units: 1.5e94 is 15 times 1e93, so Aa is 1e93, far above aa at 1e15.
    EXPECT_EQ(ToBigDouble(" 15Aa"), BigDouble(1.5, 94));
    EXPECT_THROW(ToBigDouble("aa"), std::invalid_argument);
    // A text without a number throws, but a negative one gives zero and logs an error.
    EXPECT_EQ(ToBigDouble("-2K"), BigDouble());
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::StartsWith("-2K -> ")));
}

TEST(EaseCurves, RunFromZeroToOneThroughTheirKnownValues) {
    for (int curve = 0; curve <= 31; ++curve) {
        EXPECT_NEAR(EaseProvider::Get(static_cast<Ease>(curve))(0), 0, 1e-5) << curve;
        EXPECT_NEAR(EaseProvider::Get(static_cast<Ease>(curve))(1), 1, 1e-5) << curve;
    }
    // These can be worked out by hand: OutQuad is 1 - 0.25 * 0.25 = 0.9375, and InOutQuart is 1 -
    // 8 * 0.25^4 = 0.96875. OutBack and OutElastic go past 1 on their way.
    const std::pair<Ease, float> atThreeQuarters[] = {
        {Ease::OutQuad, 0.9375F},     {Ease::InOutQuart, 0.96875F}, {Ease::InOutCirc, 0.9330127F},
        {Ease::InOutExpo, 0.984375F}, {Ease::OutBack, 1.1611517F},  {Ease::OutElastic, 1.0051037F},
        {Ease::InBounce, 0.5273438F}};
    for (const auto& [curve, value] : atThreeQuarters) {
        EXPECT_NEAR(EaseProvider::Get(curve)(0.75F), value, 1e-5) << static_cast<int>(curve);
    }
    // Each curve is its own formula, so that it keeps its precision near the ends and beyond them.
    EXPECT_FLOAT_EQ(EaseProvider::OutSine(1e-8F), 1.5707963e-8F);
    // Taken as one minus the mirrored InQuad, this would be 0, since 1 - 1e-8 rounds to 1 in a
    // float.
    EXPECT_FLOAT_EQ(EaseProvider::OutQuad(1e-8F), 2e-8F);
    EXPECT_EQ(EaseProvider::InOutExpo(1.0000005F), 1.0000005F);
    // Outside 0 to 1 the circle has no height: OutCirc at -0.5 takes the root of 1 - 1.5 * 1.5,
    // which is negative. The NaN is passed on, not clamped.
    EXPECT_TRUE(std::isnan(EaseProvider::OutCirc(-0.5F)) && std::isnan(EaseProvider::InOutCirc(1.6F)));
    // A value that names no curve falls back to Linear.
    EXPECT_EQ(EaseProvider::Get(static_cast<Ease>(-1)), &EaseProvider::Linear);
}

TEST(BindableProperties, TellOnlyOfRealChanges) {
    BindableProperty<int> stones(1);
    std::vector<int> heard;
    const UnregisterPtr registration =
        stones.RegisterWithInitValue([&](int value) { heard.push_back(value); });
    stones.Value(2);
    stones.SetValueWithoutEvent(3);
    stones.Value(3);
    registration->Unregister();
    stones.Value(4);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(stones.ToString(), "4");
}

TEST(BindableProperties, AHandleTakesOffItsOwnRegistrationOnce) {
    std::vector<int> heard;
    const BindableProperty<int>::Handler note = [&](int value) { heard.push_back(value); };
    auto stones = std::make_unique<BindableProperty<int>>();
    const UnregisterPtr first = stones->Register(note);
    const auto second = std::dynamic_pointer_cast<BindablePropertyUnregister<int>>(stones->Register(note));
    // The handle exposes which property and which handler it belongs to, and both are cleared when
    // it is undone.
    ASSERT_TRUE(second && second->BindableProperty.Get() == stones.get() && second->OnValueChanged == note);
    second->Unregister();
    second->Unregister(); // The first registration of the same handler stays.
    EXPECT_FALSE(second->BindableProperty || second->OnValueChanged);
    stones->Value(7);
    EXPECT_THAT(heard, ElementsAre(7));

    stones.reset();
    first->Unregister(); // The property is gone: nothing to take off.
}

TEST(FileTools, WriteVerifyCopyAndRunWithoutAShell) {
    Testing::TestApplication app;
    const auto from = app.DataFolder() / "from";
    const auto written = [&](const char* name) {
        const auto result = Spawn(App(), FileUtil::WriteFileWithMD5Async(from / name, "longer"));
        while (!result.IsDone()) {
            app.Step();
        }
        return result.Result();
    };
    // The folder does not exist yet, so one way of writing answers false and the other throws, and
    // each logs one error.
    EXPECT_FALSE(FileUtil::WriteFile(from / "a", "x"));
    EXPECT_THROW(written("a"), std::system_error);
    EXPECT_EQ(app.TakeErrors().size(), 2U);

    // The odd name must arrive as a single argument. A shell would run what is in the brackets and
    // split the line at the semicolon. With -p, this also creates the folder that the writes below
    // need.
    ProcessUtil::RunProcess("mkdir", {"-p", "from/$(id); x"}, app.DataFolder());
    EXPECT_THROW(ProcessUtil::RunProcess("no-such-program", {}), std::system_error);
    // The second content is shorter than the first, so bytes left over from "longer" would show in
    // the copy.
    EXPECT_TRUE(written("a") && written("a.meta") && FileUtil::WriteFileWithMD5(from / "a", "new"));
    // The target lies inside the source, so the copy must leave itself out, or it would nest
    // without end. The .meta file is left out as well.
    GameUtil::CopyDirectory(from, from / "to", true, false, true);
    EXPECT_EQ(ReadFile(from / "to/a"), "new");
    EXPECT_TRUE(exists(from / "to/$(id); x") && !exists(from / "to/a.meta") && !exists(from / "to/to"));
    // Differs from the first copy only in the first flag, and throws on a target that is already
    // filled.
    EXPECT_THROW(GameUtil::CopyDirectory(from, from / "to", false, false, true),
                 std::filesystem::filesystem_error);
}

TEST(Debugger, ForwardsEntriesAndIgnoresAssertions) {
    Testing::TestApplication app;
    Debugger::Assert(false, "never");
    Debugger::LogWarningFormat("{1}{0}", "崖", "青");
    // The name of the object passed along is put in front of the message.
    Debugger::LogWarning(7, SceneObject::Create("Bell"));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre("青崖", "Bell: 7"));
}

} // namespace
} // namespace Qingya::Velk
