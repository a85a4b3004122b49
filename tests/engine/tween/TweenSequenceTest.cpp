/*
 * Runs sequences frame by frame in an engine world and checks when their children and callbacks
 * act. Linear builds a child tween that writes one of the fixture's floats, and Note builds a
 * callback that appends its name and the game time to events. A test assembles a sequence from
 * these, advances it with RunFrames, then compares the floats and the log with times worked out
 * from the step. Nesting, looping, killing and the loss of the target are covered in the same way.
 */
#include "engine/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::TweenSequence;
using engine::Vector3;

// A step that adds up exactly in binary, so sequence times land on frames.
class TweenSequenceTest : public EngineWorldTest {
protected:
    TweenSequenceTest() { engine_.step = 0.125; }

    // The tween holds a reference to target, so the float must outlive it; the fixture's members
    // serve for that. The linear ease makes the expected values plain fractions of the duration.
    Tween Linear(float& target, float end, float seconds) {
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; }, end,
                                 seconds)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(const std::string& what) {
        return
            [this, what] { events.push_back(what + "@" + std::to_string(engine::Time::TimeSinceStart())); };
    }

    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::string> events;
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbacksRunAtTheirGameTimes) {
    TweenSequence sequence = Tweens::Sequence();
    // Timeline: a runs from 0 to 0.5 and b is joined at 0, ending at 0.25. The interval lasts
    // until 0.75, where the callback sits, and c runs from 0.75 to 1.25. The callback inserted at
    // 0.125 does not lengthen the sequence.
    sequence.Append(Linear(a, 1.0f, 0.5f).OnComplete(Note("a")))
        .Join(Linear(b, 1.0f, 0.25f).OnComplete(Note("b")))
        .AppendInterval(0.25f)
        .AppendCallback(Note("callback"))
        .Append(Linear(c, 1.0f, 0.5f))
        .InsertCallback(0.125f, Note("inserted"))
        .OnComplete(Note("done"));
    EXPECT_EQ(sequence.Duration(), 1.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children belong to the sequence

    RunFrames(2);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    // Eight frames make 1.0 s, which is 0.25 s into the half second of c.
    RunFrames(6);
    EXPECT_EQ(c, 0.5f);
    RunFrames(4);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inserted@0.125000", "b@0.250000", "a@0.500000",
                                                "callback@0.750000", "done@1.250000"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, SequenceDiesWithItsTargetAndCallsNothingAfterwards) {
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    TweenSequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMoveX(owner.transform(), 4.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("callback"))
        .Append(Linear(a, 1.0f, 0.5f))
        .SetTarget(&owner)
        .OnComplete(Note("done"));
    RunFrames(2);
    // At 0.25 s the move is half done, and neither the callback at 0.5 s nor the second tween has
    // been reached. Ten more frames would have reached both, so an empty log shows that they were
    // dropped.
    engine::Destroy(owner);
    RunFrames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, KillingWithCompleteRunsEverythingLeftOnce) {
    TweenSequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 1.0f))
        .AppendCallback(Note("callback"))
        .Append(Linear(b, 2.0f, 1.0f))
        .OnComplete(Note("done"));
    RunFrames(1);
    // Kill(true) plays the rest at once, within the call, so both log entries carry the unchanged
    // time 0.125. The second call finds a dead sequence and must not repeat them.
    sequence.Kill(true);
    sequence.Kill(true);
    RunFrames(3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback@0.125000", "done@0.125000"}));
}

TEST_F(TweenSequenceTest, RestartLoopsRewindTheChildrenAndRepeatTheCallbacks) {
    TweenSequence sequence = Tweens::Sequence();
    // The prepended interval shifts what was added before it, so a runs from 0.25 to 0.5 + 0.25 =
    // 0.75 in each loop and the callback moves to 0.75 as well.
    sequence.Append(Linear(a, 1.0f, 0.5f)).AppendCallback(Note("end")).PrependInterval(0.25f).SetLoops(2);
    RunFrames(2);
    EXPECT_EQ(a, 0.0f);  // still in the interval put first
    RunFrames(4);
    EXPECT_EQ(a, 0.0f);  // 0.75 s: the second loop starts from the start value again
    // Now 1.25 s, or 0.5 s into the second loop: a is (0.5 - 0.25) / 0.5 = 0.5.
    RunFrames(4);
    EXPECT_EQ(a, 0.5f);
    RunFrames(4);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"end@0.750000", "end@1.500000"}));
}

TEST_F(TweenSequenceTest, YoyoSequencePlaysBackToTheStart) {
    TweenSequence sequence = Tweens::Sequence();
    sequence.Append(Linear(a, 1.0f, 0.5f)).Append(Linear(b, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    RunFrames(8);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // At 1.25 s the sequence has played back to its own time 0.75, in the middle of b; a only
    // starts to fall once b is back at 0.
    RunFrames(2);
    EXPECT_EQ(b, 0.5f);
    RunFrames(6);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, BoardShakeThenMoveBackEndsAtTheRestPosition) {
    engine_.step = 1.0 / 60.0;
    engine::Transform& board = engine::GameObject::Create("BoardParent").transform();
    Vector3 rest{0, 0.25f, 0};
    board.SetLocalPosition({0.02f, 0.3f, 0});  // left off its rest by an earlier move
    TweenSequence shake = Tweens::Sequence();
    shake.Append(Tweens::ShakePosition(board, 0.3f, 0.06f, 20, 90.0f, false, true, true))
        .Append(Tweens::LocalMove(board, rest, 0.05f))
        .SetTarget(&board);
    EXPECT_FLOAT_EQ(shake.Duration(), 0.35f);
    // The shake takes 18 frames of 1/60 s and the move back 3, so the 22 frames run in total leave
    // one to spare. The shake returns to where it began, not to rest, which is why the second
    // tween is needed.
    RunFrames(18);
    EXPECT_NEAR(Vector3::Distance(board.localPosition(), {0.02f, 0.3f, 0}), 0.0f, 1e-6f);  // shake done
    RunFrames(4);
    EXPECT_EQ(board.localPosition(), rest);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenSequenceTest, TweensGivenToASequenceLeaveTheRunner) {
    engine::LogCapture log;
    Tween child = Linear(a, 1.0f, 0.5f);
    TweenSequence first = Tweens::Sequence();
    first.Append(child);
    TweenSequence second = Tweens::Sequence();
    second.Append(child);  // already taken: ignored with a warning
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already in a sequence"));
    second.Insert(0.0f, Linear(b, 1.0f, 0.5f));
    // Join starts second together with the last appended child, at 0, so the duration stays 0.5
    // and one sequence is left on the runner.
    first.Join(second);  // sequences nest
    RunFrames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(first.Duration(), 0.5f);
    RunFrames(4);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

}  // namespace
