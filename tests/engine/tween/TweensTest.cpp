/*
 * Drives single tweens through the frame loop and checks their values, callbacks and lifetime.
 * TweensTest animates its own float through TweenValue, with a binary step that makes the frame
 * counts exact, while Dial stands in for a component that starts a tween during its Update.
 * TransformEffectsTest covers the shakes and punches, which must end exactly where they started.
 * Many callbacks capture locals by reference, so those tweens have to end, or the frames have to
 * stop, before the locals go out of scope.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

class Dial final : public engine::Behaviour {
public:
    float value = 0.0f;
    int writes = 0;
    bool startTweenInUpdate = false;
    // -1 means not recorded yet. LateUpdate fills it once, on the first frame, and leaves it alone
    // from then on because the values used here are not negative.
    float valueAfterFirstUpdate = -1.0f;

    void Set(float v) {
        value = v;
        ++writes;
    }

protected:
    void Update() override {
        if (!startTweenInUpdate) return;
        // Cleared before the tween is made, so later Updates do not start a second one.
        startTweenInUpdate = false;
        engine::Weak<Dial> self(this);
        Tweens::To<float>([self] { return self->value; }, [self](float v) { self->Set(v); }, 1.0f, 1.0f)
            .SetTarget(this);
    }
    void LateUpdate() override {
        if (valueAfterFirstUpdate < 0.0f) valueAfterFirstUpdate = value;
    }
};

// A step that adds up exactly in binary, so tween times land on frames.
class TweensTest : public EngineWorldTest {
protected:
    TweensTest() { engine_.step = 0.125; }

    // The setter writes into the fixture, and the start value is whatever value holds when the
    // tween begins to move. Tests that reuse value therefore reset it first.
    Tween TweenValue(float end, float seconds) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }

    float value = 0.0f;
};

TEST_F(TweensTest, ValueTweenUsesOutQuadByDefaultAndLandsExactlyOnItsEnd) {
    int completed = 0;
    int killed = 0;
    Tween tween = TweenValue(0.7f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    RunFrames(4);
    // Four frames are half the duration, where OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.7f * 0.75f);
    EXPECT_TRUE(tween.IsPlaying());
    RunFrames(4);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completed, 1);
    // OnKill also runs when a tween ends by itself, after a normal completion, and not just when
    // Kill is called.
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
    RunFrames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, ATweenMadeDuringAFrameFirstMovesInTheNextFrame) {
    Dial& dial = Spawn<Dial>();
    dial.startTweenInUpdate = true;
    RunFrames(1);
    // LateUpdate of the creating frame still sees 0 and no write has happened, so the runner did
    // not advance the new tween within that frame.
    EXPECT_EQ(dial.valueAfterFirstUpdate, 0.0f);
    EXPECT_EQ(dial.writes, 0);
    RunFrames(1);
    EXPECT_GT(dial.value, 0.0f);
}

TEST_F(TweensTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    // The delay covers two frames and the movement the next four. Halfway through, the value is
    // 0.5 + (1 - 0.5) * 0.5 = 0.75; a start read at creation would give 0.5 there instead.
    TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    RunFrames(1);
    value = 0.5f;  // changed during the delay: the tween starts from here
    RunFrames(1);
    EXPECT_EQ(value, 0.5f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
    RunFrames(2);
    EXPECT_EQ(value, 1.0f);
}

// With Yoyo an even number of loops ends at the start and an odd number at the end value.
// Incremental adds the whole distance each time, so three loops from 0 to 1 end at 3.
TEST_F(TweensTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    } cases[] = {
        {2, LoopType::Yoyo, 0.0f},    {4, LoopType::Yoyo, 0.0f},        {3, LoopType::Yoyo, 1.0f},
        {3, LoopType::Restart, 1.0f}, {3, LoopType::Incremental, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        value = 0.0f;
        int steps = 0;
        int completed = 0;
        TweenValue(1.0f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completed;
        });
        // A loop lasts 0.5 s, or four frames. The two extra frames would reveal a callback that
        // fires too often, and the tween is over before steps and completed leave scope.
        RunFrames(4 * c.loops + 2);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completed, 1);
    }
}

// The way back mirrors the eased curve instead of easing afresh. After 1 frame and after 7 the
// tween is at a quarter of the way, where OutQuad gives 0.4375; a fresh OutQuad on the way back
// would give 1 - 0.9375 = 0.0625.
TEST_F(TweensTest, YoyoComesBackThroughTheSameValues) {
    TweenValue(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    RunFrames(1);
    float goingOut = value;
    RunFrames(6);
    EXPECT_FLOAT_EQ(value, goingOut);  // 0.125 s before the end of the way back
}

TEST_F(TweensTest, UnscaledTweenRunsWhileTimeIsStoppedAndScaledOneWaits) {
    float scaledValue = 0.0f;
    engine::Time::SetTimeScale(0.0f);
    Tweens::To<float>([&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1.0f, 0.5f);
    // SetUpdate(true) puts this tween on unscaled time, so a time scale of 0 does not hold it
    // back. The tween above keeps the default and follows the scaled clock.
    TweenValue(1.0f, 0.5f).SetUpdate(true);
    RunFrames(8);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(scaledValue, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    RunFrames(4);
    EXPECT_EQ(scaledValue, 1.0f);
}

TEST_F(TweensTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    int completed = 0;
    int killed = 0;
    Tween tween = TweenValue(2.0f, 10.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    RunFrames(1);
    tween.Kill(true);
    // Once dead, the handle may still be used: the second Kill and the Complete do nothing, and
    // both counters stay at 1.
    tween.Kill(true);
    tween.Complete();
    RunFrames(2);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);

    // Without completing: stays where it was, no completion.
    value = 0.0f;
    Tween other = TweenValue(2.0f, 10.0f).OnComplete([&] { ++completed; });
    RunFrames(1);
    float reached = value;
    other.Kill();
    RunFrames(2);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    int completed = 0;
    Tween tween = TweenValue(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // Five frames are 0.625 s, 0.125 s into the returning loop. An endless tween has no last loop
    // to jump to, so Complete finishes this one, which ends at the start value 0, and writes it at
    // once without another frame.
    RunFrames(5);  // into the second loop, on the way back
    tween.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, KillByTargetStopsOnlyThatTargetsTweens) {
    engine::GameObject& a = engine::GameObject::Create("A");
    engine::GameObject& b = engine::GameObject::Create("B");
    // The transform tweens take the transform as their target without a SetTarget call, so killing
    // by &a.transform() finds the move and the scale but not the tween tagged with the object
    // itself.
    Tweens::LocalMove(a.transform(), {1, 0, 0}, 1.0f);
    Tweens::Scale(a.transform(), 2.0f, 1.0f);
    Tweens::LocalMove(b.transform(), {1, 0, 0}, 1.0f);
    Tween mine = TweenValue(1.0f, 1.0f).SetTarget(&a);
    EXPECT_TRUE(Tweens::IsTweening(&a.transform()));
    // The result is the number of tweens killed. Passing true also completes them, which is why
    // the scale reads 2 right away.
    EXPECT_EQ(Tweens::Kill(&a.transform(), true), 2);
    EXPECT_EQ(a.transform().localScale(), Vector3::One() * 2.0f);
    EXPECT_FALSE(Tweens::IsTweening(&a.transform()));
    EXPECT_TRUE(mine.IsActive());  // the object is another target than its transform
    EXPECT_EQ(Tweens::Kill(&a), 1);
    RunFrames(2);
    EXPECT_GT(b.transform().localPosition().x, 0.0f);
}

TEST_F(TweensTest, TweenOfADestroyedTargetStopsBeforeWriting) {
    Dial& dial = Spawn<Dial>();
    Dial* raw = &dial;  // the setter trusts the target check, as the UI one-liners do
    int writes = 0;
    int killed = 0;
    int completed = 0;
    Tweens::To<float>([raw] { return raw->value; },
                      [raw, &writes](float v) {
                          raw->Set(v);
                          ++writes;
                      },
                      1.0f, 1.0f)
        .SetTarget(&dial)
        .OnKill([&] { ++killed; })
        .OnComplete([&] { ++completed; });
    Tween move = Tweens::Move(dial.transform(), {5, 0, 0}, 1.0f);
    RunFrames(2);
    // Destruction waits for the end of the frame, so the frame after this call still writes: 2 + 1
    // = 3 writes. From then on the target check must stop the tween before it uses raw, which
    // points to a dead object. Losing the target counts as a kill, not a completion.
    engine::Destroy(dial.gameObject());
    RunFrames(1);  // still alive for this frame's writes; gone at its end
    EXPECT_EQ(writes, 3);
    RunFrames(10);
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, ATweenMayKillItselfOrEveryTweenFromItsOwnCallbacks) {
    int updates = 0;
    // Each holds its own handle: a cycle the runner breaks once the tween is dead.
    Tween killer = TweenValue(1.0f, 1.0f);
    killer.OnUpdate([&updates, killer]() mutable {
        ++updates;
        killer.Kill();
    });
    float completedValue = 0.0f;
    Tween completer =
        Tweens::To<float>([&] { return completedValue; }, [&](float v) { completedValue = v; }, 3.0f, 1.0f);
    completer.OnUpdate([completer]() mutable { completer.Complete(); });
    int lastWrites = 0;
    Tweens::To<float>([] { return 0.0f; }, [&](float) { ++lastWrites; }, 1.0f, 1.0f)
        .SetDelay(0.25f)
        .OnStart([] { Tweens::KillAll(true); });
    RunFrames(4);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(killer.IsActive());
    EXPECT_EQ(completedValue, 3.0f);
    EXPECT_EQ(lastWrites, 1);  // completed by its own KillAll: one write, at the end
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, ARestartDropsEveryTweenWithoutCallingBack) {
    int calls = 0;
    TweenValue(1.0f, 1.0f).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    RunFrames(1);
    // Unlike KillAll, the reset drops the tweens without running OnKill or OnComplete, so calls
    // stays 0 and value keeps what it had reached.
    engine::StaticResets::RunAll();
    float reached = value;
    RunFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, RelativeAndFromTweens) {
    engine::GameObject& object = engine::GameObject::Create("Mover");
    object.transform().SetLocalPosition({1, 2, 0});
    // SetRelative makes the end an offset from the start: (1, 2, 0) + (1, 0, 0) = (2, 2, 0).
    Tweens::LocalMove(object.transform(), {1, 0, 0}, 0.5f).SetRelative();
    RunFrames(4);
    EXPECT_EQ(object.transform().localPosition(), (Vector3{2, 2, 0}));

    // From swaps the ends: the given -3 becomes the start and the current y of 2 the goal. The
    // jump is written during the call, before a frame runs.
    Tweens::LocalMoveY(object.transform(), -3.0f, 0.5f).From();
    EXPECT_EQ(object.transform().localPosition().y, -3.0f);  // jumps at once
    RunFrames(4);
    EXPECT_EQ(object.transform().localPosition().y, 2.0f);
}

TEST_F(TweensTest, RotationTakesTheShortWayRound) {
    engine::GameObject& object = engine::GameObject::Create("Dial");
    object.transform().SetLocalEulerAngles({0, 0, 350});
    float widest = 0.0f;
    Tween turn = Tweens::LocalRotate(object.transform(), {0, 0, 10}, 0.5f).OnUpdate([&] {
        float z = object.transform().localEulerAngles().z;
        // DeltaAngle folds the angle into a signed distance from 0, so 350 counts as 10 away. The
        // short way from 350 to 10 never gets farther than that, while the long way would pass
        // through 180.
        widest = std::max(widest, std::abs(engine::DeltaAngle(0.0f, z)));
    });
    RunFrames(4);
    EXPECT_LE(widest, 10.01f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweensTest, IntAndColourTweens) {
    int count = 0;
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    engine::Color colour{1.0f, 0.5f, 0.25f, 1.0f};
    Tweens::FadeColor([&] { return colour; }, [&](engine::Color c) { colour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    RunFrames(3);
    EXPECT_EQ(count, 4);  // 3.75 rounded
    // The fade runs from the current alpha of 1 to 0, so after 0.375 s it is 1 - 0.375 = 0.625.
    // The colour channels stay untouched.
    EXPECT_FLOAT_EQ(colour.a, 0.625f);
    EXPECT_EQ(colour.g, 0.5f);
    RunFrames(5);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(colour, (engine::Color{1.0f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(TweensTest, CurveEaseReplacesTheEase) {
    // Up to 2 at the middle, back to 1 at the end: a bounce past the end value.
    engine::AnimationCurve curve({{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}});
    TweenValue(10.0f, 1.0f).SetEase(curve);
    RunFrames(4);
    EXPECT_FLOAT_EQ(value, 20.0f);
    RunFrames(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

class TransformEffectsTest : public EngineWorldTest {
protected:
    // The base class is constructed before this initializer runs, so its set-up comes ahead of the
    // object made here.
    engine::Transform& transform = engine::GameObject::Create("Board").transform();
};

TEST_F(TransformEffectsTest, BoardShakeMovesWithinItsStrengthAndEndsExactlyAtTheStart) {
    Vector3 start{0.3f, -1.7f, 0.1f};
    transform.SetLocalPosition(start);
    float farthest = 0.0f;
    Tween shake = Tweens::ShakePosition(transform, 0.3f, 0.06f, 20, 90.0f, false, true, true).OnUpdate([&] {
        farthest = std::max(farthest, Vector3::Distance(transform.localPosition(), start));
    });
    RunFrames(30);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(transform.localPosition(), start);
    // The lower bound proves that the board moved at all; the upper one is the strength of 0.06
    // with a little room for rounding.
    EXPECT_GT(farthest, 0.01f);
    EXPECT_LE(farthest, 0.0601f);
}

TEST_F(TransformEffectsTest, ShakeFadesOutAndLeavesTheSharedRandomNumbersAlone) {
    engine::Random::InitState(7);
    // Notes the first number that seed 7 gives and then seeds again. If the shake drew from the
    // shared generator, the Value() call after the frames would return a later number.
    float expected = engine::Random::Value();
    engine::Random::InitState(7);
    Tweens::ShakePosition(transform, 1.0f, Vector3{1, 1, 0}, 10, 90.0f, false, true, false);
    float firstHalf = 0.0f;
    float secondHalf = 0.0f;
    // The largest offset is kept separately for the first and the last 30 frames, since a single
    // frame may be near the centre even while the shake is strong.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        float size = transform.localPosition().Magnitude();
        (frame < 30 ? firstHalf : secondHalf) = std::max(frame < 30 ? firstHalf : secondHalf, size);
    }
    EXPECT_EQ(engine::Random::Value(), expected);
    EXPECT_GT(firstHalf, secondHalf);
    EXPECT_EQ(transform.localPosition(), Vector3::Zero());
}

TEST_F(TransformEffectsTest, SnappedShakeMovesByWholeUnits) {
    transform.SetLocalPosition({0.5f, 0.5f, 0});
    Tweens::ShakePosition(transform, 1.0f, 3.0f, 4, 90.0f, true, false, false).SetEase(Ease::Linear);
    engine_.step = 0.25;  // lands on the shake's own steps
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        // Snapping applies to the offset and not to the position: the board starts at 0.5, so a
        // rounded position would give offsets with a half in them.
        Vector3 offset = transform.localPosition() - Vector3{0.5f, 0.5f, 0};
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_EQ(offset.y, std::round(offset.y));
    }
}

TEST_F(TransformEffectsTest, TapWobblePunchesTheAngleAndReturnsToRest) {
    engine::Quaternion rest = engine::Quaternion::Euler(0, 0, 30);
    transform.SetLocalRotation(rest);
    float speed = 2.5f;
    float highest = 0.0f;
    // The duration is 1 / 2.5 = 0.4 s. Only swings above 30 degrees raise highest, and the first
    // one should come close to the full 10.
    Tweens::PunchRotation(transform, {0, 0, 10}, 1.0f / speed, 2, 1.0f).OnUpdate([&] {
        highest = std::max(highest, engine::DeltaAngle(30.0f, transform.localEulerAngles().z));
    });
    RunFrames(30);
    EXPECT_NEAR(highest, 10.0f, 0.5f);
    EXPECT_EQ(transform.localRotation().x, rest.x);
    EXPECT_EQ(transform.localRotation().z, rest.z);
    EXPECT_EQ(transform.localRotation().w, rest.w);
}

// At full elasticity the deepest swing back is 0.8 of the strength, and it shrinks in proportion:
// 0.5 * 0.8 = 0.4, and 0 never passes the start. The strength is 1, so the change in scale is
// directly the share.
TEST_F(TransformEffectsTest, ElasticitySaysHowFarAPunchSwingsBackPastTheStart) {
    struct Case {
        float elasticity;
        float lowest;  // the deepest swing below the start, as a share of the strength
    } cases[] = {{1.0f, -0.8f}, {0.5f, -0.4f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elasticity);
        transform.SetLocalScale(Vector3::One());
        float lowest = 0.0f;
        float highest = 0.0f;
        Tweens::PunchScale(transform, {1, 1, 1}, 1.0f, 6, c.elasticity).OnUpdate([&] {
            lowest = std::min(lowest, transform.localScale().x - 1.0f);
            highest = std::max(highest, transform.localScale().x - 1.0f);
        });
        // The punch must be over within these frames, because its callback writes to lowest and
        // highest, which belong to this pass of the loop.
        RunFrames(70);
        EXPECT_NEAR(lowest, c.lowest, 0.05f);
        EXPECT_NEAR(highest, 1.0f, 0.05f);
        EXPECT_EQ(transform.localScale(), Vector3::One());
    }
}

}  // namespace
