/*
 * Checks easing curves, single tweens, sequences and what happens when tweens are paused, killed
 * or outlive their target. The fixture provides one object and a counter of completions. A test
 * starts tweens on the object, steps the application by known amounts and compares the object with
 * values worked out by hand.
 */
#include "platform/tween/Tween.h"

#include "support/platform/TestApplication.h"

namespace Qingya::Testing {
namespace {

class Tweening : public testing::Test {
protected:
    Action<> Count() {
        return [this] { ++_completions; };
    }

    TestApplication _app;
    Handle<SceneObject> _object = SceneObject::Create("Panel");
    int _completions = 0;
};

TEST(Easing, BackCurvesAreThePolynomialOnes) {
    // With the usual constant 1.70158 this is 2.70158 * 0.125 - 1.70158 * 0.25. OutBack mirrors it
    // to 1 + 0.0876975.
    EXPECT_NEAR(Eased(Easing::InBack, 0.5F), -0.0876975F, 1e-6);
    EXPECT_NEAR(Eased(*EasingNamed("OutBack"), 0.5F), 1.0876975F, 1e-6);
    EXPECT_FLOAT_EQ(Eased(*EasingNamed("InOutQuad"), 0.75F), 0.875F);
}

TEST_F(Tweening, FollowsGameTimeUnlessItRunsInRealTime) {
    App().SetTimeScale(2);
    Tweens::MoveX(_object, 100, 1).SetEase(Easing::Linear).OnComplete(Count());
    Tweens::Scale(_object, 2, 1).SetRealTime();
    App().Step(0.25F);
    // Game time is 0.25 * 2 = 0.5, half of the way. The scale runs in real time and is a quarter
    // through; without a set easing it slows towards its end, 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(_object->LocalPosition().x, 50);
    EXPECT_FLOAT_EQ(_object->Scale().y, 1.4375F);

    _app.Advance(2);
    EXPECT_EQ(_object->LocalPosition(), (Vec2{100, 0}));
    EXPECT_EQ(_completions, 1);
}

TEST_F(Tweening, ASequenceStartsEachStepFromWhereTheLastOneEnded) {
    float alpha = 0;
    // On the time line the first move ends at 0.25, with the joined value beside it until 0.125.
    // The pause lasts until 0.5, the second move until 1, and the last one jumps back at once.
    const auto build = [&] {
        return Tweens::Sequence(_object)
            .Append(Tweens::MoveY(_object, 100, 0.25F))
            .Join(Tweens::Value(_object, 0, 1, 0.125F, [&](float value) { alpha = value; }))
            .AppendInterval(0.25F)
            .Append(Tweens::MoveY(_object, 200, 0.5F).SetEase(Easing::Linear))
            .Append(Tweens::MoveY(_object, 0, 0).OnComplete(Count()))
            .SetRealTime();
    };
    // With game time stopped, just a sequence in real time can move.
    App().SetTimeScale(0);
    build();
    App().Step(0.125F);
    EXPECT_EQ(alpha, 1);
    App().Step(0.625F);
    // This is 0.75 seconds in, halfway from 100 to 200.
    EXPECT_FLOAT_EQ(_object->LocalPosition().y, 150);
    App().Step(0.25F);
    EXPECT_EQ(_object->LocalPosition().y, 0);
    EXPECT_EQ(_completions, 1);

    build();
    // One long step must still pass through the steps in order and finish on the last.
    App().Step(10);
    EXPECT_EQ(_object->LocalPosition().y, 0);
    EXPECT_EQ(_completions, 2);
}

TEST_F(Tweening, PunchesThatAreCutShortDoNotAddUp) {
    for (int punch = 0; punch < 3; ++punch) {
        // Completing the old punch returns the object to rest. Otherwise the next one would start
        // from 1.5 and climb further each time.
        Tweens::Kill(_object, true);
        Tweens::PunchScale(_object, 0.5F, 0.3F);
        Tweens::PunchRotation(_object, 40, 0.3F);
        App().Step(0.1F);
        EXPECT_NEAR(_object->Scale().x, 1.5F, 1e-3);
        EXPECT_NEAR(_object->Rotation(), 40, 1e-2);
    }
    _app.Advance(1);
    EXPECT_EQ(_object->Scale(), (Vec2{1, 1}));
    EXPECT_EQ(_object->Rotation(), 0);
}

TEST_F(Tweening, PausingAndKillingReachOneTargetOnly) {
    const auto other = SceneObject::Create("Other");
    Tweens::Rotate(_object, 100, 1).SetEase(Easing::Linear).OnComplete(Count());
    Tweens::Move(other, {3, 4}, 1);
    Tweens::Pause(_object);
    App().Step(0.25F);
    Tweens::Resume(_object);
    App().Step(0.25F);
    Tweens::Kill(_object);
    _app.Advance(1);
    // The paused quarter second does not count, so the turn stops at 25 of 100 degrees. Killing it
    // without completing leaves it there and reports nothing.
    EXPECT_FLOAT_EQ(_object->Rotation(), 25);
    EXPECT_EQ(_completions, 0);
    EXPECT_EQ(other->LocalPosition(), (Vec2{3, 4}));
}

TEST_F(Tweening, ACompletionMayDestroyTheTargetOrThrow) {
    Tweens::MoveX(_object, 1, 0.1F).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::Scale(_object, 2, 0.1F).OnComplete([this] { _object->DestroyImmediate(); });
    const Tween lapsed = Tweens::MoveY(_object, 1, 0.1F).OnComplete(Count());
    // The three tweens are due together. The throw becomes one logged error and does not hold up
    // the others, but destroying the object drops the third tween before its completion.
    _app.Advance(1);
    EXPECT_FALSE(_object);
    EXPECT_FALSE(lapsed.IsActive());
    EXPECT_EQ(_completions, 0);
    EXPECT_THAT(_app.TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace Qingya::Testing
