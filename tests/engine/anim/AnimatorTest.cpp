/*
 * Drives one animator through simulated frames and checks which state it is in and what its clips
 * write to the scene. The fixture builds the controller from the JSON text, gives the animated
 * object a "Body" child and a tint, and the tests then call Play, CrossFade or a parameter setter
 * and step time with Advance or RunFrames. Results are read back from the animator's state info,
 * from the child's x position and from the tint's alpha. The last fixture test works on a copy
 * made with Instantiate, and the closing test needs no world at all, as it checks the name hash
 * alone.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineWorld.h"

namespace {

/// Stands in for an image: a colour the animator drives.
class Tint final : public engine::Behaviour, public engine::IAnimatedColor {
public:
    engine::Color color = engine::Color::White();
    engine::Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(engine::Color c) override { color = c; }
};

// Idle loops; Pop plays once and returns to Idle at its end; a trigger opens,
// a bool walks; Move slides the "Body" child and fades the root's tint.
constexpr const char* kController = R"({
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Pop", "length": 0.5},
    {"name": "Open", "length": 0.25},
    {"name": "Walk", "length": 1.0, "loop": true},
    {"name": "Move", "length": 1.0, "tracks": [
      {"path": "Body", "property": "LocalPositionX", "keys": [[0, 0], [1, 10]]},
      {"property": "ColorA", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
      {"property": "Active", "keys": [[0, 1], [0.9, 0]]}
    ]},
    {"name": "Hold", "length": 1.0, "tracks": [
      {"path": "Body", "property": "LocalPositionX", "keys": [[0, 10]]}
    ]}
  ],
  "states": [
    {"name": "Idle"}, {"name": "Pop"}, {"name": "Open"}, {"name": "Walk"}, {"name": "Move"}, {"name": "Hold"}
  ],
  "defaultState": "Idle",
  "parameters": [
    {"name": "Open", "type": "Trigger"},
    {"name": "Walking", "type": "Bool"}
  ],
  "transitions": [
    {"from": "Pop", "to": "Idle", "exitTime": 1.0},
    {"from": "Idle", "to": "Open", "conditions": [{"parameter": "Open"}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walking", "mode": "If"}]},
    {"from": "Walk", "to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Walking", "mode": "IfNot"}]}
  ]
})";

// Members are initialised before the constructor body runs, so the animator and its tint already
// exist when the controller is assigned. The tint is added through the animator, so the two
// declarations must keep their order.
class AnimatorTest : public EngineWorldTest {
protected:
    AnimatorTest() {
        animator.controller = engine::AnimatorController::FromJson(kController, "TestController");
        // The name must match the "path" of the position tracks in the controller, and BodyX looks
        // the child up by it without a null check.
        engine::GameObject::Create("Body", &animator.gameObject());
    }

    bool InState(const char* name) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(name); }
    float BodyX() { return animator.gameObject().Find("Body")->transform().localPosition().x; }

    // Both members are plain references into the world. Once a test destroys the object, they must
    // not be used again.
    engine::Animator& animator = Spawn<engine::Animator>("Figure");
    Tint& tint = animator.gameObject().AddComponent<Tint>();
};

TEST_F(AnimatorTest, ListsClipsAndGivesZeroForAMissingName) {
    EXPECT_FLOAT_EQ(animator.GetClipLength("Pop"), 0.5f);
    EXPECT_EQ(animator.GetClipLength("NoSuchClip"), 0.0f);
    std::vector<engine::AnimatorClipInfo> clips = animator.Clips();
    ASSERT_EQ(clips.size(), 6u);
    // The clips come back in the order of the JSON text, so index 1 is the second entry.
    EXPECT_EQ(clips[1].name, "Pop");
    EXPECT_FLOAT_EQ(clips[1].length, 0.5f);
}

TEST_F(AnimatorTest, StateEndIsReportedOnceThenTheExitTimeLeadsOn) {
    std::vector<std::string> ended;
    // Declared after the vector its listener writes to, so the subscription is destroyed first.
    engine::Subscription heard =
        animator.onStateEnd.Add([&](const std::string& name) { ended.push_back(name); });
    animator.Play("Pop");
    EXPECT_TRUE(InState("Pop"));  // entered at once
    // Just short of Pop's length of 0.5 s, so no end may be reported yet.
    Advance(0.45);
    EXPECT_TRUE(ended.empty());
    // This brings the total to 2.45 s: Pop ends at 0.5 s and Idle, 1 s long, then runs for nearly
    // two rounds.
    Advance(2.0);  // Idle loops after Pop: no report from it
    EXPECT_EQ(ended, std::vector<std::string>{"Pop"});
    EXPECT_TRUE(InState("Idle"));

    animator.Play("Pop");  // playing again arms it again
    Advance(1.0);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsPlaying) {
    // After this frame the animator is in Idle, so the state check below shows that the failed
    // Play left it there.
    RunFrames(1);
    engine::LogCapture log;
    animator.Play("NoSuchState");
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchState"));
}

TEST_F(AnimatorTest, TriggerMovesToTheNextStateAndIsUsedUp) {
    RunFrames(1);
    EXPECT_TRUE(InState("Idle"));  // the default state
    animator.SetTrigger("Open");
    // The transition has neither an exit time nor a duration, so one frame completes it.
    RunFrames(1);
    EXPECT_TRUE(InState("Open"));
    // A trigger can be read like a bool, and false here means that the transition consumed it.
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).shortNameHash, engine::Animator::StringToHash("Open"));
}

TEST_F(AnimatorTest, BoolTransitionsBothWays) {
    RunFrames(1);
    animator.SetBool("Walking", true);
    RunFrames(1);
    EXPECT_TRUE(InState("Walk"));
    // Walk's one way out needs Walking to be false, and the Idle to Walk transition does not apply
    // from Walk itself.
    RunFrames(5);
    EXPECT_TRUE(InState("Walk"));  // the bool stays set: no re-entry, no leaving
    animator.SetBool("Walking", false);
    RunFrames(1);
    // The target already counts as the current state while the blend runs: one frame of 1/60 s is
    // well inside the 0.2 s duration.
    EXPECT_TRUE(InState("Idle"));
    EXPECT_TRUE(animator.IsInTransition());
}

TEST_F(AnimatorTest, ClipPutsValuesWhereTheCurvesSayAtHalfTime) {
    animator.Play("Move");
    Advance(0.5);  // 30 frames of 1/60 s
    // The clip is 1 s long, so 0.5 s is also the normalized time. The body runs from 0 to 10 and
    // stands at 5, the alpha runs from 0 to 1 and stands at 0.5, and the key that switches the
    // object off comes later, at 0.9.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(BodyX(), 5.0f, 1e-3f);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-3f);
    EXPECT_TRUE(animator.gameObject().activeSelf());
}

TEST_F(AnimatorTest, SpeedAndTimeScaleDriveTheClock) {
    animator.speed = 2.0f;
    animator.Play("Move");
    // At double speed 0.25 s moves the clip on by 0.5 s, hence x = 5.
    Advance(0.25);
    EXPECT_NEAR(BodyX(), 5.0f, 1e-3f);

    engine::Time::SetTimeScale(0.0f);
    animator.useUnscaledTime = true;  // menus keep moving while the game is paused
    // The speed of 2 still applies to unscaled time: 0.1 s adds 0.2 s of clip time, so the clip
    // reaches 0.7 and x is 7.
    Advance(0.1);
    EXPECT_NEAR(BodyX(), 7.0f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePoseItFound) {
    animator.Play("Move");
    Advance(0.5);  // the body is at x = 5
    // The fade starts from the pose as it stands and not from a Move clip that runs on. Otherwise
    // Move would reach x = 10 after another half second, and the blend with Hold would give 10
    // instead of 7.5.
    animator.CrossFade("Hold", 1.0f);
    Advance(0.5);
    EXPECT_NEAR(BodyX(), 7.5f, 1e-3f);  // halfway from 5 to the held 10
    // The fade has now had 1.1 s, more than its full second, so the held value stands alone.
    Advance(0.6);
    EXPECT_FLOAT_EQ(BodyX(), 10.0f);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    animator.Play("Move");
    Advance(0.5);
    animator.SetEnabled(false);
    Advance(0.5);
    EXPECT_NEAR(BodyX(), 5.0f, 1e-3f);
    animator.SetEnabled(true);
    // The time spent disabled is not caught up: the clip goes on from 0.5 to 0.75, which gives
    // 7.5. Had it counted, the clip would be past its end with x at 10.
    Advance(0.25);
    EXPECT_NEAR(BodyX(), 7.5f, 1e-3f);
}

TEST_F(AnimatorTest, ActiveTrackHidesTheObject) {
    animator.Play("Move");
    // Past the key at 0.9 that switches the object off, but before the clip's end at 1.0.
    Advance(0.95);
    EXPECT_FALSE(animator.gameObject().activeSelf());
}

TEST_F(AnimatorTest, EndListenerMayDestroyTheAnimatedObject) {
    // The weak handle lets the test see that the object is gone without keeping it alive. The
    // listener destroys the animator's own object during the report, so the animator has to
    // survive losing itself in the middle of an update.
    engine::Weak<engine::GameObject> object = &animator.gameObject();
    engine::Subscription heard =
        animator.onStateEnd.Add([&](const std::string&) { engine::DestroyImmediate(*object.Get()); });
    animator.Play("Pop");
    Advance(1.0);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(AnimatorTest, CopyPlaysOnItsOwnWithoutTheListeners) {
    int ends = 0;
    engine::Subscription heard = animator.onStateEnd.Add([&](const std::string&) { ++ends; });
    // Set before the copy is made, so the copy must carry the parameter's value with it.
    animator.SetBool("Walking", true);
    engine::GameObject& copy = engine::Instantiate(animator.gameObject());
    engine::Animator* other = copy.GetComponent<engine::Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->GetBool("Walking"));
    other->Play("Pop");
    // Long enough for the copy's Pop to end, yet the counter stays at 0 because the listener
    // belongs to the original. Meanwhile the original follows its own bool into Walk.
    Advance(1.0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(InState("Walk"));
}

TEST(AnimatorHash, IsStableAndTellsNamesApart) {
    EXPECT_EQ(engine::Animator::StringToHash("Idle"), engine::Animator::StringToHash(std::string("Idle")));
    EXPECT_NE(engine::Animator::StringToHash("Idle"), engine::Animator::StringToHash("idle"));
    // The number does not fit a signed 32-bit int, so the cast wraps it to a negative one.
    EXPECT_EQ(engine::Animator::StringToHash(""), static_cast<int>(2166136261u));  // FNV-1a offset basis
}

}  // namespace
