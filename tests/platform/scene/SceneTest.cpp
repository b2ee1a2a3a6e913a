/*
 * Checks the life of scene objects: the order of component hooks, destruction, tasks tied to an
 * owner, copying, scene loading and layout. HookRecorder writes each hook into the global
 * HookJournal, and a test steps the application and then takes the journal to compare it. Taking
 * empties the journal, so each comparison covers just the hooks since the last one.
 */
#include "platform/scene/Scenes.h"
#include "support/platform/TestApplication.h"

namespace Qingya {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct HookJournal {
    std::string Take() { return std::exchange(text, {}); }
    std::string text;
};

class HookRecorder final : public Component {
public:
    Action<> WhileUpdating;

private:
    void Note(const char* hook) { Global<HookJournal>().text += Object().Name() + "." + hook + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    // The note comes before the callback, so the update is on record even if the callback throws
    // or destroys the object.
    void Update() override {
        Note("update");
        WhileUpdating();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
};

struct InnerLink final : Component {
    // The child is looked up while the component is being built, so it must exist before
    // AddComponent is called; otherwise that call throws.
    Handle<SceneObject> Inner = Bind("Inner");
};

class SceneTest : public testing::Test {
protected:
    static std::string Hooks() { return Global<HookJournal>().Take(); }
    Testing::TestApplication app;
};

TEST_F(SceneTest, HooksFollowActivationAndDestruction) {
    const auto parent = SceneObject::Create("p");
    parent->SetActive(false);
    const auto child = SceneObject::Create("c", parent);
    child->AddComponent<HookRecorder>();
    app.Step();
    // Under an inactive parent not even awake has run.
    EXPECT_EQ(Hooks(), "");

    parent->SetActive(true);
    app.Step(2);
    EXPECT_EQ(Hooks(), "c.awake c.on c.start c.update c.late c.update c.late ");

    parent->SetActive(false);
    app.Step();
    parent->SetActive(true);
    parent->Destroy();
    EXPECT_TRUE(child);
    app.Step();
    // Switching back on repeats neither awake nor start. Destroy is deferred: the object still
    // gets its update and late update in the next step, and is gone after that.
    EXPECT_EQ(Hooks(), "c.off c.on c.update c.late c.off c.destroy ");
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnObjectWhileItRuns) {
    const auto object = SceneObject::Create("a");
    object->AddComponent<HookRecorder>()->WhileUpdating = [&] { object->DestroyImmediate(); };
    SceneObject::Create("b")->AddComponent<HookRecorder>()->WhileUpdating = [] {
        throw std::runtime_error("broken");
    };
    // Drops the awake and on notes left by adding the components.
    Hooks();
    app.Step();
    // Both starts come before the first update. The destroyed object gets no late update, while
    // the one that threw still does.
    EXPECT_EQ(Hooks(), "a.start b.start a.update a.off a.destroy b.update b.late ");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, ATaskIsDroppedWhenItsOwnerGoesMidWait) {
    const auto owner = SceneObject::Create()->AddComponent<HookRecorder>();
    // The pointers are parameters, not captures, because a coroutine keeps its parameters in its
    // own frame.
    const auto wait = [](HookRecorder* recorder, bool* resumed) -> Task<> {
        co_await Delay(1);
        recorder->SetEnabled(false);
        *resumed = true;
    };
    bool resumed = false;
    Detach(*owner, wait(owner.Get(), &resumed));
    // The owner goes at 0.5 seconds, halfway through the wait of 1. A task resumed after that
    // would use a dead recorder.
    owner->Object().Destroy(0.5F);
    app.Advance(2);
    EXPECT_FALSE(owner);
    EXPECT_FALSE(resumed);
}

TEST_F(SceneTest, ACopyBindsToItsOwnChildren) {
    const auto original = SceneObject::Create("Row");
    EXPECT_THAT([&] { original->AddComponent<InnerLink>(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"Inner\"")));
    SceneObject::Create("Inner", original)->SetLocalPosition({3, 4});
    original->AddComponent<InnerLink>();

    const auto copy = Instantiate(original, SceneObject::Create("List"));
    // The path starts at List, so the link leads to the copied child and not to the one under the
    // original.
    EXPECT_EQ(copy->GetComponent<InnerLink>()->Inner->Path(), "List/Row/Inner");
    EXPECT_EQ(copy->Find("Inner")->LocalPosition(), (Vec2{3, 4}));
}

TEST_F(SceneTest, AnAdditiveSceneWaitsForActivationAndOnlyKeptObjectsOutliveTheirScene) {
    Scenes& scenes = Global<Scenes>();
    scenes.Register("Loader", [] {
        SceneObject::Create("Splash");
        SceneObject::Create("Manager")->KeepAcrossScenes();
    });
    scenes.Register("Game", [] { SceneObject::Create("World"); });
    scenes.Load("Loader");

    // The last argument holds back activation: the load counts as done, but World is not built
    // until Activate and a further step.
    const auto load = scenes.LoadAsync("Game", LoadSceneMode::Additive, false);
    app.Step(3);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(scenes.FindObject("World"));

    load->Activate();
    app.Step();
    scenes.Unload("Loader");
    app.Step();
    EXPECT_TRUE(scenes.FindObject("World"));
    EXPECT_TRUE(scenes.FindObject("Manager"));
    EXPECT_FALSE(scenes.FindObject("Splash"));
}

TEST_F(SceneTest, AnchorsPivotsAndScaleComposeIntoWorldPositions) {
    const auto parent = SceneObject::Create();
    parent->SetSize({400, 200});
    parent->SetLocalPosition({1000, 500});
    parent->SetScale(2);
    const auto bar = SceneObject::Create("", parent);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0, 1});
    bar->SetOffsets({10, -30}, {-10, 0});
    // The anchors span the parent's top edge, from -200 to 200 at height 100. The offsets move the
    // corners to (-190, 70) and (190, 100), hence 380 by 30. The pivot is the top left corner, and
    // its world position is 1000 - 2 * 190 = 620 and 500 + 2 * 100 = 700.
    EXPECT_EQ(bar->Size(), (Vec2{380, 30}));
    EXPECT_EQ(bar->LocalPosition(), (Vec2{-190, 100}));
    EXPECT_EQ(bar->WorldPosition(), (Vec2{620, 700}));

    bar->SetParent({}, true);
    EXPECT_EQ(bar->WorldPosition(), (Vec2{620, 700}));
}

} // namespace
} // namespace Qingya
