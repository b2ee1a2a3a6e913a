/*
 * Checks how assets are loaded, shared, instantiated and released, using assets made by hand. The
 * fixture turns load and unload notices into strings such as "+Card" and "-Card", so one ordered
 * list shows both what happened and when. Loads finish as the application advances: tests act
 * between a request and its Await to catch a load in flight, and use Step to count the frames that
 * deferred destruction and release need.
 */
#include "framework/manager/ResManager.h"

#include "framework/manager/SpriteAtlasBindingManager.h"
#include "support/platform/TestApplication.h"
#include "support/platform/TestAssets.h"

namespace Qingya::Testing {
namespace {

using namespace Velk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

// Awake runs on a placed copy but not on the loaded template, so Woke tells the two apart.
struct CardMarker final : Component {
    void Awake() override { Woke = true; }
    bool Woke = false;
};

class AssetManager : public testing::Test {
protected:
    void SetUp() override {
        Assets().AddText("Words", "青崖");
        AddObjectAsset("Card", [](SceneObject& card) { card.AddComponent<CardMarker>(); });
        AddObjectAsset("Blank");
        for (const char* key : {"A", "B", "C"}) {
            Assets().Add(key, std::make_shared<TextAsset>(key, key), {"letters"});
        }
        ResManager::OnAssetLoaded().Add(
            [this](const std::string& key, const AssetLoad&) { _events.push_back('+' + key); });
        ResManager::OnAssetUnloaded().Add([this](const std::string& key) { _events.push_back('-' + key); });
    }

    Handle<SceneObject> MakeCard() { return _app.Await(ResManager::InstantiateAsync("Card")); }
    static std::vector<std::string> Letters() {
        return ResManager::GetKeysFromLocations(Assets().WithLabel("letters"));
    }

    std::vector<std::string> _events;
    // Declared last so that it is destroyed first: the subscribers write to _events, which must
    // outlive the application.
    TestApplication _app;
};

TEST_F(AssetManager, CallersShareOneLoadUntilItIsUnloaded) {
    auto first = ResManager::LoadAssetAsync<TextAsset>("Words");
    auto second = ResManager::LoadAssetAsync(TypedAssetReference<TextAsset>{{"Words"}});
    EXPECT_EQ(ResManager::LoadingAssetsCount(), 1);
    const auto words = _app.Await(std::move(first));
    EXPECT_EQ(_app.Await(std::move(second)), words);
    EXPECT_THAT(ResManager::LoadedAssets(), ElementsAre(words));

    std::shared_ptr<TextAsset> atOnce;
    // For an asset that is already loaded the callback runs before the call returns; no frame is
    // stepped in between.
    ResManager::LoadAssetAsync<TextAsset>("Words", [&](auto asset) { atOnce = asset; });
    EXPECT_EQ(atOnce, words);

    ResManager::Unload("Words");
    ResManager::Unload("Words");
    EXPECT_THAT(_app.TakeWarnings(), ElementsAre("Cannot Unload 'Words': It is not loading or loaded."));
    _app.Await(ResManager::LoadAssetAsync<TextAsset>("Words"));
    EXPECT_THAT(_events, ElementsAre("+Words", "-Words", "+Words"));
}

// A request for the wrong type yields null without marking the key as failed, so the right type
// still loads, with a single notice.
TEST_F(AssetManager, TheWrongTypeGetsNothingAndDisturbsNobody) {
    EXPECT_FALSE(_app.Await(ResManager::LoadAssetAsync<Sprite>("Words")));
    EXPECT_FALSE(_app.Await(ResManager::LoadAssetAsync<Sprite>("Words")));
    EXPECT_TRUE(_app.Await(ResManager::LoadAssetAsync<TextAsset>("Words")));
    EXPECT_THAT(_events, ElementsAre("+Words"));
}

TEST_F(AssetManager, AFailedLoadStaysFailedUntilItIsUnloaded) {
    EXPECT_FALSE(_app.Await(ResManager::LoadSpriteAsync("Icons", "Late")));
    EXPECT_THAT(_app.TakeErrors(), ElementsAre(HasSubstr("Icons[Late]")));
    // The sprite exists from here on, yet the key keeps its failed result; unloading the key is
    // what allows another try.
    Assets().Add("Icons[Late]", std::make_shared<Sprite>("Late", Vec2{1, 1}));
    EXPECT_FALSE(_app.Await(ResManager::LoadSpriteAsync("Icons", "Late")));
    ResManager::Unload("Icons[Late]");
    EXPECT_TRUE(_app.Await(ResManager::LoadSpriteAsync("Icons", "Late")));
}

// Unloading during a load sends the unload notice although no load notice came before it. Words is
// then requested again while its first load is still under way: the end of that first load must
// not pass for the second, so one "+Words" follows.
TEST_F(AssetManager, TheLateEndOfAnUnloadedLoadIsIgnored) {
    auto card = ResManager::InstantiateAsync("Card");
    ResManager::LoadAssetAsync<TextAsset>("Words", {});
    ResManager::Unload("Card");
    ResManager::Unload("Words");
    ResManager::LoadAssetAsync<TextAsset>("Words", {});

    EXPECT_FALSE(_app.Await(std::move(card)));
    EXPECT_THAT(_app.TakeErrors(), ElementsAre("Load Operation was invalid: Card."));
    EXPECT_THAT(_events, ElementsAre("-Card", "-Words", "+Words"));
}

TEST_F(AssetManager, ATemplateIsReleasedTwoFramesAfterItsLastInstance) {
    const auto first = MakeCard();
    const auto second = MakeCard();
    first->Destroy();
    _app.Step(5);
    EXPECT_EQ(ResManager::InstantiatedCount("Card"), 1);

    second->Destroy();
    // Two steps leave the template loaded and the third releases it. The five steps before changed
    // nothing because a second instance was alive.
    _app.Step(2);
    EXPECT_TRUE(ResManager::IsLoaded("Card"));
    _app.Step();
    EXPECT_THAT(_events, ElementsAre("+Card", "-Card"));
}

TEST_F(AssetManager, AnInstanceMadeJustBeforeTheReleaseKeepsItsTemplate) {
    MakeCard()->Destroy();
    // One step short of the release. The new instance must call it off and not merely delay it,
    // which the five further steps confirm.
    _app.Step(2);
    const auto again = MakeCard();
    _app.Step(5);
    EXPECT_TRUE(again);
    EXPECT_TRUE(ResManager::IsLoaded("Card"));
}

TEST_F(AssetManager, WithoutAutoReleaseATemplateStays) {
    ResManager::SetAutoReleaseInstantiatedAssets(false);
    MakeCard()->Destroy();
    _app.Step(5);
    // IsInstantiated speaks here of the template, which is still held, and not of live copies,
    // whose count is 0.
    EXPECT_TRUE(ResManager::IsInstantiated("Card"));
    EXPECT_EQ(ResManager::InstantiatedObjectsCount(), 0);
}

TEST_F(AssetManager, InstancesGoWithTheirTemplateOrOnTheirOwn) {
    std::vector cards{MakeCard(), MakeCard()};
    ResManager::DestroyAllInstances({"Card"});
    // The first call destroyed both copies; this one finds none and only warns. Copies destroyed
    // this way do not set off the automatic release, so Card is still loaded five frames later.
    ResManager::DestroyAllInstances({"Card"});
    _app.Step(5);
    EXPECT_THAT(_app.TakeWarnings(),
                ElementsAre(HasSubstr("has not been instantiated. 0 Instances destroyed.")));
    EXPECT_FALSE(cards[0] || cards[1]);
    EXPECT_TRUE(ResManager::IsLoaded("Card"));

    cards = {MakeCard(), MakeCard()};
    ResManager::Unload("Card");
    _app.Step(5);
    EXPECT_FALSE(cards[0] || cards[1]);
    EXPECT_THAT(_events, ElementsAre("+Card", "-Card"));
    EXPECT_THROW(ResManager::Unload(AssetReference{}), InvalidKeyError);
}

TEST_F(AssetManager, NothingIsMadeForAParentThatWentDuringTheLoad) {
    const auto parent = SceneObject::Create("Parent");
    // The parent is alive when the request is made but gone when the load ends, so it has to be
    // checked again before a copy is made.
    auto card = ResManager::InstantiateAsync("Card", parent);
    parent->DestroyImmediate();
    EXPECT_FALSE(_app.Await(std::move(card)));
}

TEST_F(AssetManager, ComponentsComeFromTheTemplateOrFromAPlacedCopy) {
    const auto original = _app.Await(ResManager::LoadComponentAsync<CardMarker>("Card"));
    const auto copy = _app.Await(ResManager::InstantiateAsync<CardMarker>("Card", {{30, 40}, 90}, {}));
    EXPECT_FALSE(original->Woke);
    EXPECT_TRUE(copy->Woke);
    EXPECT_EQ(copy->Object().WorldPosition(), (Vec2{30, 40}));
    EXPECT_EQ(ResManager::InstantiatedCount("Card"), 1);

    ResManager::Unload("Card");
    _app.Step();
    EXPECT_THAT(Global<Scenes>().Roots(), IsEmpty());
}

TEST_F(AssetManager, AnUnusableTemplateGivesNothingAndFailsOnceLoaded) {
    // The request is made twice: while the template still has to load it ends in null, and once
    // the template is loaded the same request throws. It is passed as a callable so that each
    // attempt starts a new operation.
    const auto expectFailure = [this](auto request, const char* message) {
        EXPECT_FALSE(_app.Await(request()));
        EXPECT_THAT([&] { _app.Await(request()); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        EXPECT_THAT(_app.TakeErrors(), testing::Each(HasSubstr(message)));
    };
    expectFailure([] { return ResManager::InstantiateAsync<CardMarker>("Blank"); },
                  "Cannot GetComponent of Type CardMarker.");
    expectFailure([] { return ResManager::InstantiateAsync("A"); },
                  "Instantiated Object of type 'SceneObject' is null.");
    expectFailure([] { return ResManager::LoadComponentAsync<CardMarker>("B"); },
                  "cannot be converted to a scene object");
    EXPECT_EQ(ResManager::InstantiatedObjectsCount(), 0);
}

TEST_F(AssetManager, ALabelLoadsAndUnloadsUnderIdentityKeys) {
    const auto loads = ResManager::LoadAssetsByLabelAsync("letters");
    const auto keys = Letters();
    EXPECT_EQ(ResManager::LoadingAssetsCount(), 3);
    // The first load is dropped and asked for again by key, the second is dropped for good, and
    // the third is left alone. The label load still ends with three entries. The third finishes
    // before the restarted first, and unloading by label passes over the second without a notice
    // or a warning.
    ResManager::Unload(keys[0]);
    auto viaKey = ResManager::LoadAssetAsync<TextAsset>(keys[0]);
    ResManager::Unload(keys[1]);

    EXPECT_THAT(_app.Await(loads), SizeIs(3));
    EXPECT_EQ(_app.Await(std::move(viaKey))->Text(), "A");
    EXPECT_EQ(ResManager::LoadingAssetsCount(), 0);
    ResManager::UnloadByLabel("letters");
    EXPECT_THAT(_events, ElementsAre('-' + keys[0], '-' + keys[1], '+' + keys[2], '+' + keys[0],
                                     '-' + keys[0], '-' + keys[2]));
    EXPECT_THAT(_app.TakeWarnings(), IsEmpty());

    ResManager::UnloadByLabel("   ");
    ResManager::UnloadByLabel("digits");
    EXPECT_THAT(_app.TakeErrors(), ElementsAre("Label cannot be empty.", "Cannot Unload by label 'digits'"));
}

TEST_F(AssetManager, AnExceptionEndsALabelLoadAsFailed) {
    ResManager::OnAssetLoaded().Add(
        [](const std::string&, const AssetLoad&) { throw std::runtime_error("boom"); });
    // One error is logged for the whole label, though it covers three assets, and no load stays
    // counted as running.
    const auto loads = ResManager::LoadAssetsByLabelAsync("letters");
    _app.Step();
    EXPECT_TRUE(loads.HasFailed());
    EXPECT_EQ(ResManager::LoadingAssetsCount(), 0);
    EXPECT_THAT(_app.TakeErrors(), SizeIs(1));
}

TEST_F(AssetManager, AnAtlasThatTheEngineAsksForTwiceIsLoadedOnce) {
    const auto star = std::make_shared<Sprite>("Star", Vec2{1, 1});
    Assets().Add("Icons[Star]", star);
    Assets().Add("Icons", std::make_shared<SpriteAtlas>("Icons", std::vector{star}));
    SpriteAtlasBindingManager::OnInitialized();
    for (int request = 0; request < 2; ++request) {
        // The step lets the atlas finish loading before the second request. The sprite comes
        // straight from Assets(), so it raises no notice of its own.
        EXPECT_EQ(Assets().LoadWidgetSprite("Icons[Star]"), star);
        _app.Step();
    }
    EXPECT_THAT(_events, ElementsAre("+Icons"));
}

TEST_F(AssetManager, ASceneWaitsForItsActivationAndIsGoneOnceUnloaded) {
    Handle<SceneObject> root;
    Global<Scenes>().Register("Game", [&] { root = SceneObject::Create("Root"); });
    const auto scene = ResManager::LoadSceneAsync("Game", LoadSceneMode::Additive, false);
    _app.Step(3);
    // Done means loaded, not active: the scene's objects are made only after Activate and a
    // further step.
    EXPECT_TRUE(scene->IsDone() && !root);
    scene->Activate();
    _app.Step();
    EXPECT_TRUE(root);
    EXPECT_TRUE(_app.Await(ResManager::UnloadSceneAsync(*scene)));
    EXPECT_FALSE(root);
}

} // namespace
} // namespace Qingya::Testing
