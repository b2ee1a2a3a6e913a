/*
 * Runs coroutines on a test application whose clock moves only when a test steps it, and checks
 * who may end them: their owner, a stop, a later request or a failure. Callbacks and globals
 * follow the same rule of lifetime, in that a handle or delegate to a dead target goes quiet
 * instead of dangling.
 */
#include "platform/core/Task.h"

#include "support/platform/TestApplication.h"

namespace Qingya::Testing {
namespace {

using testing::ElementsAre;

struct Scribe : Tracked {
    Task<int> Wait(float seconds) {
        co_await Delay(seconds);
        co_return 7;
    }
    // The text and the list are taken by value, so the coroutine's frame holds them across the
    // wait. The frame's share in the list is what lets a test see that the frame is gone.
    Task<> Note(std::string text, float seconds, std::shared_ptr<std::vector<std::string>> notes) {
        Sum += co_await Wait(seconds);
        notes->push_back(text);
    }
    void Count() { ++Sum; }

    int Sum = 0;
};

Task<> FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

class Tasks : public testing::Test {
protected:
    TestApplication app;
    std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();
};

TEST_F(Tasks, AreDroppedWithTheirFramesWhenTheOwnerDiesMidWait) {
    auto owner = std::make_unique<Scribe>();
    const TaskHandle task = Detach(*owner, owner->Note("late", 1, notes));
    app.Advance(0.5F);
    owner.reset();
    EXPECT_FALSE(task.IsRunning());
    app.Advance(1);
    EXPECT_TRUE(notes->empty());
    // The fixture's own pointer is the last one, so the frame was destroyed and not just left
    // unresumed.
    EXPECT_EQ(notes.use_count(), 1);
}

TEST_F(Tasks, DelaysFollowTheTimeScaleUnlessInRealTimeAndLapseWithTheirOwner) {
    // At 60 steps a second, one scaled second lasts 30 steps and a real one 60. The checks fall
    // after steps 29, 59 and 60.
    App().SetTimeScale(2);
    After(App(), 1, [&] { notes->push_back("scaled"); });
    AfterRealTime(App(), 1, [&] { notes->push_back("real"); });
    After(App(), 0.1F, [&] { notes->push_back("stopped"); }).Stop();
    auto owner = std::make_unique<Scribe>();
    After(*owner, 0.1F, [&] { notes->push_back("orphaned"); });
    app.Step();
    // The orphaned callback was due after 3 steps, and its owner dies after the first.
    owner.reset();
    app.Step(28);
    EXPECT_TRUE(notes->empty());
    app.Step(30);
    EXPECT_THAT(*notes, ElementsAre("scaled"));
    app.Step();
    EXPECT_THAT(*notes, ElementsAre("scaled", "real"));
}

TEST_F(Tasks, FailuresReachTheAwaiterAndAreLoggedOnce) {
    EXPECT_THROW(app.Await(FailNextFrame()), std::runtime_error);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("broken"));
    // Nobody awaits this one, so the log is the only place where its failure can show.
    Detach(App(), FailNextFrame());
    app.Step();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("broken"));
}

TEST_F(Tasks, TheLatestRequestWins) {
    Scribe scribe;
    LatestRequest fill;
    fill.Start(scribe.Note("slow", 1, notes));
    fill.Start(scribe.Note("quick", 0.1F, notes));
    EXPECT_TRUE(fill.IsRunning());
    // Long enough for the slow request too, had it not been dropped when the second one started.
    app.Advance(2);
    EXPECT_THAT(*notes, ElementsAre("quick"));
    EXPECT_FALSE(fill.IsRunning());
}

TEST(Delegates, CompareByTargetAndMethodAndSkipADeadTarget) {
    auto scribe = std::make_unique<Scribe>();
    CallbackList<> list;
    list.Add([&] { list.Remove({scribe.get(), &Scribe::Count}); });
    list.Add({scribe.get(), &Scribe::Count});
    list.Add({scribe.get(), &Scribe::Count});
    list(); // Both still run: the dispatch began before the removal.
    list();
    list();
    // Each removal takes out one of the two equal entries: the first call adds 2, the second 1 and
    // the third nothing.
    EXPECT_EQ(scribe->Sum, 3);

    const Action<> late{scribe.get(), &Scribe::Count};
    scribe.reset();
    late();
}

TEST(Application, ARestartForgetsItsGlobals) {
    TestApplication app;
    Global<Scribe>().Count();
    // The handle follows the old instance, which the restart destroys, so it turns empty, and the
    // next use of Global makes a new one.
    const Handle<Scribe> first = &Global<Scribe>();
    app.Restart();
    EXPECT_FALSE(first);
    EXPECT_EQ(Global<Scribe>().Sum, 0);
}

} // namespace
} // namespace Qingya::Testing
