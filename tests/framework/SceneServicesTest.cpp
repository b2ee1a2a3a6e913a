/*
 * Exercises singletons, frame services, object pools, a first-in-first-out cache and the red-dot
 * tree against a simulated application. Apart from the cache test, the tests construct a
 * TestApplication before touching a service, fetch the service through Instance() and move time by
 * hand with Step, so deferred work such as destruction, routine resumption or red-dot updates
 * shows up after a known number of frames. Problems that are merely logged are read back with
 * TakeWarnings, while refused calls surface as std::logic_error.
 */
#include "framework/event/TypeEventSystem.h"
#include "framework/frame/RoutineManager.h"
#include "framework/frame/UpdateManager.h"
#include "framework/pool/FIFOCachingPool.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/reddot/RedDotMananger.h"
#include "framework/singleton/Singleton.h"
#include "support/platform/TestApplication.h"

#include <set>

namespace Qingya::Velk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Abbot final : public Singleton<Abbot> {
public:
    // Counts per object, so a rebuilt instance starts again from 0 and reads 1 after its
    // initialisation.
    void OnSingletonInit() override { ++Inits; }
    int Inits = 0;

private:
    friend class Velk::SingletonCreator;
    Abbot() = default;
};

// The implicit default constructor is public, which is what makes Instance() throw.
struct Impostor : Singleton<Impostor> {};

struct Bellringer : SceneSingleton<Bellringer> {
    static constexpr SceneSingletonPathAttribute SingletonPath{"Temple/Tower"};
};

struct Keeper : PersistentSceneSingleton<Keeper> {};
struct Usurper : ReplaceableSceneSingleton<Usurper> {};

TEST(Singletons, APlainOneIsMadeOnceAndNeedsAPrivateConstructor) {
    Testing::TestApplication app;
    EXPECT_EQ(&Abbot::Instance(), &Abbot::Instance());
    // The post-increment hands 1 to the check and leaves 2 in the object. Reading 1 again after
    // Dispose therefore proves that a new object was built, since the old one would still hold 2.
    EXPECT_EQ(Abbot::Instance().Inits++, 1);
    Abbot::Instance().Dispose();
    EXPECT_EQ(Abbot::Instance().Inits, 1);
    EXPECT_THAT([] { Impostor::Instance(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("Impostor中不存在私有的无参构造函数")));
}

TEST(Singletons, ASceneOneIsBuiltAtItsPathAndNeverWhileQuitting) {
    // Starts as true so that the test also fails if the quit callback never runs.
    bool madeWhileQuitting = true;
    Testing::TestApplication app;
    EXPECT_EQ(Bellringer::Instance()->Object().Path(), "Temple/Tower");
    EXPECT_EQ(RoutineManager::Instance()->Object().Name(), "RoutineManager");
    App().OnQuit.Add([&] {
        // Registering a listener while quitting must not bring up an UpdateManager either, so this
        // call comes before the check for one.
        UpdateProviderExtension::AddUpdateListener([] {});
        madeWhileQuitting = Bellringer::Instance() || UpdateManager::Instance();
    });
    app.Restart();
    EXPECT_FALSE(madeWhileQuitting);
}

TEST(Singletons, ASecondOneYieldsOrReplacesByKind) {
    Testing::TestApplication app;
    const Handle<Keeper> firstKeeper = Keeper::Instance();
    const Handle<Usurper> firstUsurper = Usurper::Instance();
    app.Step();
    const auto secondKeeper = SceneObject::Create()->AddComponent<Keeper>();
    const auto secondUsurper = SceneObject::Create()->AddComponent<Usurper>();
    // The loser of each pair is gone after this frame: the second Keeper and the first Usurper. A
    // Handle to a destroyed component tests false.
    app.Step();
    EXPECT_TRUE(firstKeeper && firstKeeper->isEnabled && !secondKeeper && !firstUsurper);
    EXPECT_EQ(Usurper::Instance(), secondUsurper.Get());
}

// Never finishes by itself. The increment runs after the await resumes, so a routine stopped
// before its first frame leaves the counter at 0. The counter must outlive the routine.
Task<> CountFrames(int* frames) {
    for (;; ++*frames) {
        co_await NextFrame();
    }
}

TEST(FrameServices, ARoutineReplacesTheOneWithItsId) {
    Testing::TestApplication app;
    int first = 0;
    int second = 0;
    RoutineManager::Instance()->StartRoutineById(CountFrames(&first), "combat");
    // Takes over the id before a frame has passed, so the first routine never counts, while this
    // one counts the three frames stepped below.
    RoutineManager::Instance()->StartRoutineById(CountFrames(&second), "combat");
    app.Step(3);
    RoutineManager::Instance()->StopRoutineById("combat");
    // Nothing runs under the id any more, so this second stop yields the single expected warning;
    // replacing the first routine gave none.
    RoutineManager::Instance()->StopRoutineById("combat");
    app.Step();
    EXPECT_EQ(std::pair(first, second), std::pair(0, 3));
    EXPECT_THAT(app.TakeWarnings(), ElementsAre("未找到协程: 'combat'"));
}

TEST(FrameServices, ListenersRunInFrameOrderAndHandlersGoWithTheirObject) {
    Testing::TestApplication app;
    std::string calls;
    // Registered in reverse of the order in which they run, so the result can't come from
    // registration order.
    UpdateProviderExtension::AddLateUpdateListener([&] { calls += "L"; });
    UpdateProviderExtension::AddUpdateListener([&] { calls += "U"; });
    UpdateProviderExtension::AddFixedUpdateListener([&] { calls += "F"; });
    const auto screen = SceneObject::Create();
    UnregisterWhenSceneObjectDestroyed(TypeEventSystem::Global().Register<int>([&](int) { calls += "E"; }),
                                       *screen);
    // Destruction waits for the frame, so the handler still hears the Send right after it but not
    // the one after the steps.
    screen->Destroy();
    TypeEventSystem::Global().Send(1);
    app.Step(2);
    TypeEventSystem::Global().Send(1);
    // E is the first event, UL the first frame and FUL the second; the fixed update has no turn in
    // the first frame.
    EXPECT_EQ(calls, "EULFUL");
}

TEST(ObjectPools, ReuseCopiesAndForgetDestroyedOnes) {
    Testing::TestApplication app;
    ObjectPoolManager& pools = *ObjectPoolManager::Instance();
    const auto spark = SceneObject::Create("Spark");
    const auto first = pools.Spawn(spark);
    const auto second = pools.Spawn(spark);
    pools.Recycle(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pools.Spawn(spark, Vec2{3, 4}), first);
    EXPECT_EQ(first->WorldPosition(), (Vec2{3, 4}));

    // Leaves one copy idle and one in use before both are destroyed. The next Spawn must skip the
    // dead idle one, and the count must drop the dead used one, leaving just the third.
    pools.Recycle(first);
    first->DestroyImmediate();
    second->DestroyImmediate();
    const auto third = pools.Spawn(spark);
    EXPECT_TRUE(third);
    EXPECT_EQ(pools.SpawnedCount(), 1);
    // The original already has a pool by now, and warming it again is refused.
    EXPECT_THROW(pools.WarmPool(spark, 1), std::logic_error);

    pools.RemovePool(spark);
    EXPECT_EQ(pools.SpawnedCount(), 0);
    pools.Recycle(third);
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("No pool contains the object: Spark")));
}

TEST(ObjectPools, WarmedCopiesWaitUnseenAndLeaveTheCountsWhenDestroyed) {
    Testing::TestApplication app;
    // Run with an inactive original too, as copies must count the same way whichever state they
    // are cloned from.
    for (const bool activeOriginal : {true, false}) {
        const auto spark = SceneObject::Create("Spark");
        spark->SetActive(activeOriginal);
        ObjectPool<SceneObject> pool([spark] { return Instantiate(spark); }, 3);
        EXPECT_FALSE(pool.Self()->Child(2)->ActiveSelf());
        pool.Self()->Child(0)->DestroyImmediate();
        EXPECT_EQ(pool.TotalCount(), 2);
        // Of the two copies left, one is taken out and destroyed, so one remains in total and none
        // in use.
        pool.Spawn()->DestroyImmediate();
        EXPECT_EQ(std::pair(pool.TotalCount(), pool.UsedCount()), std::pair(1, 0));
    }
}

// Destroyed copies wait in line until they come up, and a new copy may take a destroyed one's address.
TEST(ObjectPools, HandOutEveryLiveCopyOnceHoweverManyWereDestroyedWhileWaiting) {
    Testing::TestApplication app;
    const auto spark = SceneObject::Create("Spark");
    ObjectPool<SceneObject> pool([spark] { return Instantiate(spark); }, 40);
    for (int round = 0; round < 3; ++round) {
        // Walks backwards because destroying a child shifts the ones after it. In the first round
        // 20 of the 40 copies go, so the 50 spawns below need 30 new ones.
        for (int child = pool.Self()->ChildCount() - 1; child >= 0; child -= 2) {
            pool.Self()->Child(child)->DestroyImmediate();
        }
        // Made anew each round, because an address is unique only among copies alive at the same
        // time.
        std::set<const SceneObject*> handedOut;
        std::vector<Handle<SceneObject>> copies;
        for (int i = 0; i < 50; ++i) {
            copies.push_back(pool.Spawn());
            ASSERT_TRUE(copies.back());
            EXPECT_TRUE(handedOut.insert(&*copies.back()).second) << "copy " << i << " of round " << round;
        }
        EXPECT_EQ(pool.UsedCount(), 50);
        for (const auto& copy : copies) {
            pool.Recycle(copy);
        }
        EXPECT_EQ(pool.UsedCount(), 0);
    }
}

TEST(ObjectPools, PlainObjectsKeepTheirStateAndTheirFirstFactory) {
    Testing::TestApplication app;
    ObjectPoolManager& pools = *ObjectPoolManager::Instance();
    const auto number = pools.Spawn<int>([] { return std::make_shared<int>(7); });
    // The first object is still out, so this one is newly made by the factory passed in the call
    // before.
    EXPECT_EQ(*pools.Spawn<int>(), 7);
    *number = 8;
    pools.Recycle(number);
    // A repeated return must not lower the count again: two objects went out and one came back, so
    // one is still in use.
    pools.Recycle(number);
    EXPECT_EQ(pools.GetPool<int>().UsedCount(), 1);
    EXPECT_EQ(*pools.Spawn<int>(), 8);
    pools.Recycle(std::make_shared<int>());
    pools.Recycle(std::make_shared<float>());
    EXPECT_EQ(app.TakeWarnings().size(), 2U);
}

TEST(ObjectPools, TheCacheEvictsItsOldestKeyAndHoldsNothingAtCapacityZero) {
    std::string evicted;
    FIFOCachingPool<char, int> cache(2, [&](char key, auto&) { evicted += key; });
    FIFOCachingPool<char, int> none(0);
    // With room for two, the repeated b takes no second place and evicts nothing; c then pushes
    // out a. Clear reports the remaining b and c in order, which gives abc.
    for (const char key : {'a', 'b', 'b', 'c'}) {
        cache.Put(key, std::make_shared<int>());
        none.Put(key, std::make_shared<int>());
    }
    EXPECT_TRUE(!cache.Get('a') && cache.Get('b') && !none.Get('c'));
    cache.Clear();
    EXPECT_EQ(evicted, "abc");
}

TEST(RedDots, AChangeClimbsOneLevelAFrameEvenThroughANodeNamedRoot) {
    Testing::TestApplication app;
    RedDotMananger& dots = *RedDotMananger::Instance();
    std::vector<int> heard;
    dots.AddListener("Main", [&](int value) { heard.push_back(value); });
    dots.ChangeValue("Main/Root/A", 1);
    dots.ChangeValue("Main/Root/B", 2);
    // The first frame brings the sum 1 + 2 to Main/Root but not yet to Main, so the listener is
    // still silent.
    app.Step();
    EXPECT_EQ(dots.GetValue("Main/Root"), 3);
    EXPECT_TRUE(heard.empty());
    app.Step(2);
    // The tree's own root stays at 0, whereas the node that is merely named Root adds up its
    // children like any other.
    EXPECT_EQ(dots.Root().Value(), 0);

    EXPECT_TRUE(dots.RemoveTreeNode("Main/Root"));
    EXPECT_EQ(dots.GetValue("Main/Root/A"), 0);
    app.Step();
    // Both changes reached Main as one notification of 3, and the removal as one of 0.
    EXPECT_THAT(heard, ElementsAre(3, 0));
}

TEST(RedDots, RefuseBadPathsAndValuesForInnerNodes) {
    Testing::TestApplication app;
    RedDotMananger& dots = *RedDotMananger::Instance();
    // Creates the whole path, which makes A/B an inner node. The refused removal must leave it so,
    // because the last case below depends on it.
    dots.GetTreeNode("A/B/C");
    EXPECT_FALSE(dots.RemoveTreeNode("A"));
    // A lone slash is reported as a bad ending rather than a bad beginning, and a doubled slash in
    // the middle as a bad beginning.
    const std::pair<const char*, const char*> cases[] = {
        {"", "不能为空"},   {"/", "结尾：/"},       {"A/", "结尾：A/"},
        {"/A", "开头：/A"}, {"A//B", "开头：A//B"}, {"A/B", "非叶子节点的值：A/B"}};
    for (const auto& [path, message] : cases) {
        EXPECT_THAT([&] { dots.ChangeValue(path, 1); },
                    testing::ThrowsMessage<std::logic_error>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Qingya::Velk
