/*
 * Exercises tweens by running a world in fixed frames and comparing the tweened value with
 * hand-computed numbers. The fixture supplies an owner object and a float that ToValue animates
 * through a getter and a setter, so a test can change the float or destroy the owner while a tween
 * is pending. The tests cover delays, loops, sequences, killing, reuse, unscaled time and early
 * completion. A final test applies the transform helpers to an object's position, scale and
 * rotation.
 */
#include "engine/tween/Tween.h"

#include "../scene/WorldFixture.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// A value to tween, owned by an object so that tests can destroy the owner.
class TweenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        owner = Object::Create("Owner");
    }
    // Takes no start value: the tween reads it through the getter when it starts, so whatever a
    // test stores in value before then becomes the start. Both lambdas capture the fixture, not
    // the owner, so value can still be checked after the owner is destroyed.
    Tween ToValue(float end, float duration) {
        return Tween::To<float>(
            owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Frames of 0.1 s keep the arithmetic readable.
    static void Frames(int count) { World::RunFrames(count, 0.1); }

    Ref<Object> owner;
    float value = 0;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    ToValue(10, 1);
    Frames(5);
    EXPECT_NEAR(value, 7.5f, 1e-4);  // out-quad at one half
    // Eleven frames make 1.1 s, one more than the duration needs, so rounding in the summed frame
    // times cannot leave the tween just short of its end.
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    HookLog log;
    ToValue(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        log.push_back("start " + std::to_string(value));
    });
    Frames(2);
    // Had the start been read when the tween was made, it would be 0 and the half-way value 5
    // instead of 7.
    value = 4;  // set during the delay: the tween runs from here
    Frames(3);  // 0.5 s: the delay ends in this frame
    EXPECT_THAT(log, ElementsAre("start 4.000000"));
    Frames(5);
    EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-4);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheLaterWritesLast) {
    ToValue(10, 1).SetEase(Ease::Linear);
    ToValue(-10, 2).SetEase(Ease::Linear);
    Frames(10);
    // The second read its start after the first had written 1 in the first frame.
    EXPECT_NEAR(value, 1 + (-10 - 1) * 0.5f, 1e-4) << "the second, made later, wrote last";
    Frames(10);
    EXPECT_FLOAT_EQ(value, -10);
}

TEST_F(TweenTest, YoyoLoopsRetraceTheEase) {
    std::vector<float> seen;
    // A loop lasts four frames, so seen[i] holds the value at (i + 1) * 0.1 s and three loops give
    // twelve entries. The thirteenth frame adds none, because the tween has already finished.
    ToValue(1, 0.4f).SetEase(Ease::InQuad).SetLoops(3, LoopType::Yoyo).OnUpdate([&] { seen.push_back(value); });
    Frames(13);
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_NEAR(seen[1], 0.25f, 1e-4);  // forward, half way
    EXPECT_NEAR(seen[3], 1, 1e-4);      // end of the first loop
    // Easing afresh from 1 to 0 would give 1 - 0.25 = 0.75 here.
    EXPECT_NEAR(seen[5], 0.25f, 1e-4);  // back, half way: the same curve run backwards
    EXPECT_NEAR(seen[7], 0, 1e-4);      // back at the start
    EXPECT_NEAR(seen[11], 1, 1e-4);     // third loop ends forward
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, RestartLoopsAndEndlessLoops) {
    int completions = 0;
    ToValue(1, 0.2f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completions; });
    // 0.3 s is one whole loop of 0.2 s and half of the second.
    Frames(3);
    EXPECT_NEAR(value, 0.5f, 1e-4) << "restarted from the start value";
    Frames(1);
    // Completion is reported once for the whole tween, not once per loop.
    EXPECT_EQ(completions, 1);

    auto endless = ToValue(5, 0.2f).SetLoops(-1, LoopType::Yoyo);
    Frames(100);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_TRUE(std::isinf(endless.Duration()));
    // An endless tween has no final loop to reach, yet Complete still ends it and takes it out of
    // play.
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, SequencesPlaceChildrenOnOneTimeLine) {
    HookLog log;
    float other = 0;
    auto sequence = Tween::Sequence(owner);
    // Append places a child at the current end, Join beside the previous child, and Insert at a
    // given time. The first child fills 0 to 0.4 s with the joined one beside it to 0.2 s, the
    // callback sits at 0.4 s, the interval runs to 0.6 s and the last child to 1.0 s. The
    // insertion at 0.1 s has no length and does not move the end.
    sequence.Append(ToValue(1, 0.4f).SetEase(Ease::Linear))
        .Join(Tween::To<float>(
                  owner, [&] { return other; }, [&](float v) { other = v; }, 1, 0.2f)
                  .SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("middle " + std::to_string(value)); })
        .AppendInterval(0.2f)
        .Append(ToValue(3, 0.4f).SetEase(Ease::Linear))
        .Insert(0.1f, Tween::Custom(owner, nullptr, 0).OnStart([&] { log.push_back("inserted"); }))
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    Frames(2);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_NEAR(other, 1, 1e-4) << "the joined child ran beside the first";
    Frames(3);  // 0.5 s: inside the interval
    EXPECT_FLOAT_EQ(value, 1);
    Frames(3);  // 0.8 s: the last child is half way, from the value the first left
    EXPECT_NEAR(value, 2, 1e-4);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 3);
    // The middle entry shows 1.000000, so the first child has written its end value before the
    // callback at that same moment runs.
    EXPECT_THAT(log, ElementsAre("inserted", "middle 1.000000", "done"));
}

TEST_F(TweenTest, YoyoSequenceLeavesEachPropertyWithTheChildThatOwnsTheMoment) {
    auto sequence = Tween::Sequence(owner);
    // Both children write the same float, so at each moment just one of them may write. Played
    // backwards, the second child has to go from 0 to 1 before the first goes from 1 to 0; an idle
    // child that kept writing its end value would spoil the sequence of samples.
    sequence.Append(ToValue(1, 0.2f).SetEase(Ease::Linear))
        .Append(ToValue(0, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    sequence.OnUpdate([&] { seen.push_back(value); });
    Frames(8);
    EXPECT_THAT(seen, ElementsAre(0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0));
}

TEST_F(TweenTest, KillByTargetAndADestroyedOwnerStopTweens) {
    HookLog log;
    auto other = Object::Create("Other");
    ToValue(1, 1).OnKill([&] { log.push_back("killed"); }).OnComplete([&] { log.push_back("completed"); });
    auto kept = tween::Scale(other, 2, 1);
    EXPECT_TRUE(Tween::IsTweening(owner));

    // Kill returns how many tweens it stopped on that target. The scale tween belongs to the other
    // object and survives.
    EXPECT_EQ(Tween::Kill(owner), 1);
    EXPECT_FALSE(Tween::IsTweening(owner));
    EXPECT_TRUE(kept.IsActive());
    // A plain kill raises OnKill but not OnComplete, and leaves the value where it was.
    EXPECT_THAT(log, ElementsAre("killed"));
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);

    ToValue(5, 1).OnComplete([&] { log.push_back("completed"); });
    Tween::Kill(owner, true);
    EXPECT_FLOAT_EQ(value, 5) << "killing with completion jumps to the end";

    // Losing the owner ends a tween without its OnKill callback, unlike an explicit Kill, so
    // "never" must not appear in the log.
    auto orphan = ToValue(9, 1).OnKill([&] { log.push_back("never"); });
    Object::Destroy(other);
    Object::Destroy(owner);
    Frames(2);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_FLOAT_EQ(value, 5) << "a tween on a destroyed owner is skipped";
    EXPECT_THAT(log, ElementsAre("killed", "completed"));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AReusableTweenPlaysBothWays) {
    // With auto-kill off the handle stays usable after the end is reached, which the later calls
    // in both directions depend on.
    auto press = ToValue(1.3f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false);
    press.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);

    press.PlayForward();
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1.3f);
    EXPECT_TRUE(press.IsComplete());
    EXPECT_TRUE(press.IsActive()) << "auto-kill off keeps it";

    press.PlayBackwards();
    // One frame is half of the 0.2 s, so the value falls from 1.3 to 0.65.
    Frames(1);
    EXPECT_NEAR(value, 0.65f, 1e-4);
    // The tween goes on from its current position: one frame takes it from 0.65 to 1.3, whereas a
    // restart from 0 would only reach 0.65.
    press.PlayForward();  // turns round mid-way
    Frames(1);
    EXPECT_NEAR(value, 1.3f, 1e-4);
    press.PlayBackwards();
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0);
    // Back at the start it stops playing but stays active until Kill.
    EXPECT_FALSE(press.IsPlaying());
    EXPECT_TRUE(press.IsActive());
    press.Kill();
    EXPECT_FALSE(press.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeStandsStill) {
    float unscaled = 0;
    ToValue(1, 0.2f);
    // The empty first argument leaves this tween without an owner. It has the same length as the
    // one above, so the time scale alone explains their different results.
    Tween::To<float>(
        {}, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.2f)
        .SetUnscaled();
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_FLOAT_EQ(unscaled, 1);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndEvenDuringTheDelay) {
    value = 2;
    // Relative makes 8 an offset from the start value: 2 + 8 = 10. Complete therefore has to read
    // the start itself, as the delay has not run out.
    auto tween = ToValue(8, 1).SetDelay(5).SetRelative();
    int completions = 0;
    tween.OnComplete([&] { ++completions; });
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    // Completing a finished tween again does nothing, so the callback is not repeated.
    tween.Complete();
    EXPECT_EQ(completions, 1);
}

using TransformTweenTest = WorldTest;

TEST_F(TransformTweenTest, MovesScalesAndRotations) {
    auto object = Object::Create("Tile");
    object->Rect().SetAnchoredPosition({0, 100});
    tween::AnchorPosY(object, 0, 1).SetEase(Ease::OutBack);
    tween::AnchorPosX(object, 50, 1).SetEase(Ease::Linear);
    // At 0.6 s out-back stands at about 1.099, which takes y from 100 to roughly -9.9, while x is
    // at 50 * 0.6 = 30.
    World::RunFrames(6, 0.1);
    EXPECT_LT(object->Rect().AnchoredPosition().y, 0) << "out-back overshoots past the end";
    EXPECT_NEAR(object->Rect().AnchoredPosition().x, 30, 1e-3) << "each axis has its own tween";
    World::RunFrames(5, 0.1);
    EXPECT_NEAR(object->Rect().AnchoredPosition().y, 0, 1e-3);

    // A speed-based move is linear: 3000 units per second over 300 units is 0.1 s.
    tween::AnchorPos(object, {350, 0}, 3000).SetSpeedBased();
    // The third argument of AnchorPos is read as a speed here, not a duration. x starts at 50, and
    // 0.05 s at 3000 units per second adds 150.
    World::RunFrame(0.05);
    EXPECT_NEAR(object->Rect().AnchoredPosition().x, 200, 1e-2);
    World::RunFrame(0.05);
    EXPECT_NEAR(object->Rect().AnchoredPosition().x, 350, 1e-2);

    // The final true turns on snapping, which rounds 100.4 to 100 and 200.6 to 201.
    tween::Move(object, {100.4f, 200.6f}, 0.1f, true);
    tween::Scale(object, 1.5f, 0.1f);
    World::RunFrame(0.1);
    EXPECT_EQ(object->Rect().WorldPosition(), (Vec2{100, 201})) << "snapped to whole units";
    EXPECT_EQ(object->Rect().LocalScale(), (Vec2{1.5f, 1.5f}));

    object->Rect().SetLocalRotation(350);
    // From 350 to 10 the short way is +20, so half way is 360. The angle is not wrapped back to 0
    // while it turns.
    auto fast = tween::Rotate(object, 10, 1).SetEase(Ease::Linear);
    World::RunFrames(5, 0.1);
    EXPECT_NEAR(object->Rect().LocalRotation(), 360, 1e-3) << "the short way round";
    // The tween still has half a second to run, so it is stopped to leave the next one alone on
    // the rotation.
    fast.Kill();
    object->Rect().SetLocalRotation(0);
    // Beyond360 takes the angle literally; by the short way, 0 to 720 would be no turn at all.
    tween::Rotate(object, 720, 1, tween::RotateMode::Beyond360).SetEase(Ease::Linear);
    World::RunFrames(5, 0.1);
    EXPECT_NEAR(object->Rect().LocalRotation(), 360, 1e-3) << "two full turns, half done";
}

}  // namespace
}  // namespace engine::test
