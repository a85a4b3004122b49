/*
 * Checks when coroutines are resumed and what ends them. A test spawns a behaviour, starts one of
 * its routines and steps the world with RunFrames; the routines leave traces in g_log, whose order
 * is compared, or in fields that hold the time and frame of waking. StartCoroutine itself runs a
 * routine up to its first wait, so some traces exist before any frame has run. Updates come before
 * resumed routines within a frame, and several expected orders and frame numbers depend on that.
 */
#include "engine/core/Routine.h"

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/support/EngineWorld.h"

namespace {

std::vector<std::string> g_log;

class Sleeper final : public engine::Behaviour {
public:
    std::string label = "s";
    bool startInAwake = false;
    bool logLifecycle = false;
    double wakeAt = -1;  // game time when the 0.2 s wait ended
    double realWakeAt = -1;
    // Stays -1 until the wait has ended, so a test can tell a routine that still waits from one
    // that woke.
    std::int64_t wakeFrame = -1;

    engine::Routine WaitPointTwo() {
        co_await engine::WaitSeconds(0.2);
        wakeAt = engine::Time::TimeSinceStart();
        realWakeAt = engine::Time::RealtimeSinceStartup();
        wakeFrame = engine::Time::FrameCount();
    }

    // The two entries after a wait contain the word "frame" and the first does not;
    // RoutinesStopWithTheirOwner searches for that word to find resumed routines.
    engine::Routine Steps() {
        g_log.push_back(label + ":first pass");
        co_await engine::NextFrame();
        g_log.push_back(label + ":second frame");
        co_await engine::NextFrame();
        g_log.push_back(label + ":third frame");
    }

    engine::Routine Inner() {
        g_log.push_back("inner start");
        co_await engine::WaitFrames(2);
        g_log.push_back("inner end");
    }

    engine::Routine Outer() {
        g_log.push_back("outer start");
        co_await Inner();
        g_log.push_back("outer end");
    }

    // Waits a frame first, so the exception rises while the frame loop resumes the routine and not
    // inside StartCoroutine.
    engine::Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }

protected:
    void Awake() override {
        if (logLifecycle) g_log.push_back(label + ":Awake");
        if (startInAwake) StartCoroutine(Steps());
        if (startInAwake) g_log.push_back(label + ":StartCoroutine returned");
    }
    void OnEnable() override {
        if (logLifecycle) g_log.push_back(label + ":OnEnable");
    }
    void Start() override {
        if (logLifecycle) g_log.push_back(label + ":Start");
    }
    void Update() override {
        if (logLifecycle) g_log.push_back(label + ":Update");
    }
};

/// Activates another object from inside its routine.
class Activator final : public engine::Behaviour {
public:
    // Held weakly and checked on use, because the routine looks at it a frame after it was set.
    engine::Weak<engine::GameObject> target;
    engine::Routine ActivateLater() {
        co_await engine::NextFrame();
        g_log.push_back("before SetActive");
        if (engine::GameObject* object = target.Get()) object->SetActive(true);
        g_log.push_back("after SetActive");
    }
};

class RoutineTest : public EngineWorldTest {
protected:
    // The log is global while the fixture is built anew for each test, so it has to be emptied
    // here.
    RoutineTest() { g_log.clear(); }
};

TEST_F(RoutineTest, SetActiveFromARunningRoutineWakesBeforeItReturnsAndStartPrecedesFirstUpdate) {
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    // Deactivated before the component is added, which puts Awake off until SetActive(true) is
    // called.
    hidden.SetActive(false);
    Sleeper& sleeper = hidden.AddComponent<Sleeper>();
    sleeper.label = "h";
    sleeper.startInAwake = true;
    sleeper.logLifecycle = true;
    Activator& activator = Spawn<Activator>("Activator");
    activator.target = &hidden;
    activator.StartCoroutine(activator.ActivateLater());
    RunFrames(3);
    // Frame 1 resumes the activator after that frame's updates, so Start and the first Update fall
    // in frame 2, followed by "second frame". Frame 3 gives one more Update and then "third
    // frame".
    std::vector<std::string> expected{"before SetActive",
                                      "h:Awake",
                                      "h:first pass",  // the routine started in wake ran to its first wait
                                      "h:StartCoroutine returned",
                                      "h:OnEnable",
                                      "after SetActive",
                                      "h:Start",
                                      "h:Update",
                                      "h:second frame",
                                      "h:Update",
                                      "h:third frame"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(RoutineTest, SecondsWaitResumesOnTheFirstFrameThatReachesItScaledByTimeScale) {
    // At scale 1 the 0.2 s wait takes 0.2 * 60 = 12 frames. At scale 0.5 each frame adds only
    // 1/120 s of game time, so it takes 24 frames, or 0.4 s of real time.
    struct Case {
        float scale;
        std::int64_t frame;  // at 1/60 s a frame
        double real;
    } cases[] = {{1.0f, 12, 0.2}, {0.5f, 24, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::Time::SetTimeScale(c.scale);
        Sleeper& sleeper = Spawn<Sleeper>();
        std::int64_t startFrame = engine::Time::FrameCount();
        double startReal = engine::Time::RealtimeSinceStartup();
        sleeper.StartCoroutine(sleeper.WaitPointTwo());
        // Stops one frame short of the due one, so that waking too early is caught as well as
        // waking too late.
        RunFrames(static_cast<int>(c.frame) - 1);
        EXPECT_EQ(sleeper.wakeFrame, -1);
        RunFrames(1);
        EXPECT_EQ(sleeper.wakeFrame - startFrame, c.frame);
        EXPECT_NEAR(sleeper.realWakeAt - startReal, c.real, 1e-6);
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsSecondsButNotRealSecondsOrFrames) {
    engine::Time::SetTimeScale(0.0f);
    Sleeper& sleeper = Spawn<Sleeper>();
    sleeper.StartCoroutine(sleeper.WaitPointTwo());
    sleeper.StartCoroutine(sleeper.Steps());
    // Sixty frames make one real second, five times the 0.2 s wait, yet game time gains nothing
    // and that wait holds. Steps counts frames and is through after two.
    RunFrames(60);
    EXPECT_EQ(sleeper.wakeFrame, -1);
    EXPECT_EQ(g_log.back(), "s:third frame");
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_GT(engine::Time::UnscaledDeltaTime(), 0.0f);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    Sleeper& sleeper = Spawn<Sleeper>();
    g_log.clear();
    sleeper.StartCoroutine(sleeper.Outer());
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer start", "inner start"}));
    // Inner waits for two frames, so after one neither routine has moved on.
    RunFrames(1);
    EXPECT_EQ(g_log.size(), 2u);
    // The caller goes on in the same frame in which the nested routine ends; returning from it
    // costs no extra frame.
    RunFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    enum class Ending { Disable, Deactivate, Destroy, StopHandle };
    for (Ending ending : {Ending::Disable, Ending::Deactivate, Ending::Destroy, Ending::StopHandle}) {
        SCOPED_TRACE(static_cast<int>(ending));
        Sleeper& sleeper = Spawn<Sleeper>();
        engine::RoutineHandle handle = sleeper.StartCoroutine(sleeper.Steps());
        EXPECT_TRUE(handle.Running());
        // Drops the entry made inside StartCoroutine, so whatever is logged from here on comes
        // after the ending.
        g_log.clear();
        switch (ending) {
            case Ending::Disable:
                sleeper.SetEnabled(false);
                break;
            case Ending::Deactivate:
                sleeper.gameObject().SetActive(false);
                break;
            case Ending::Destroy:
                // The sleeper reference is dead after this; only the handle and the log may be
                // used below, and the handle must still answer for a destroyed owner.
                engine::DestroyImmediate(sleeper.gameObject());
                break;
            case Ending::StopHandle:
                handle.Stop();
                break;
        }
        RunFrames(3);
        EXPECT_FALSE(handle.Running());
        for (const std::string& line : g_log)
            EXPECT_EQ(line.find("frame"), std::string::npos) << line;
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnError) {
    engine::LogCapture log;
    Sleeper& sleeper = Spawn<Sleeper>();
    engine::RoutineHandle handle = sleeper.StartCoroutine(sleeper.Throws());
    // The throw comes in the first frame; the second shows that the loop carries on after it.
    RunFrames(2);
    EXPECT_FALSE(handle.Running());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(RoutineTest, DelayedInvokeRunsOnALaterFrameAndOutlivesItsCaller) {
    int ranOnFrame = -1;
    {
        Sleeper& caller = Spawn<Sleeper>();
        engine::Routines::DelayedInvoke([&] { ranOnFrame = static_cast<int>(engine::Time::FrameCount()); });
        // DelayedInvoke was given no owner, so destroying the behaviour must not cancel the call.
        engine::DestroyImmediate(caller.gameObject());
    }
    // No frame has run since the request, so this is still the frame it was made in.
    int askedOn = static_cast<int>(engine::Time::FrameCount());
    RunFrames(1);
    EXPECT_EQ(ranOnFrame, askedOn + 1);
    int delayedOn = -1;
    engine::Routines::DelayedInvoke([&] { delayedOn = static_cast<int>(engine::Time::FrameCount()); }, 0.5);
    int from = static_cast<int>(engine::Time::FrameCount());
    // More frames than the 31 expected, so a call that comes a little late shows its real frame
    // number and not just -1.
    RunFrames(40);
    EXPECT_EQ(delayedOn - from, 31) << "the next frame, then 30 frames of 1/60 s";
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    struct Waiter final : engine::Behaviour {
        bool open = false;
        int passed = 0;
        int endOfFrame = 0;
        engine::Routine Gate() {
            co_await engine::WaitUntil([this] { return open; });
            ++passed;
        }
        engine::Routine End() {
            co_await engine::EndOfFrame();
            ++endOfFrame;
        }
        // Shows that end-of-frame work comes after LateUpdate. It holds only because the test
        // stops after the frame that finishes End; one more frame would fail here.
        void LateUpdate() override { EXPECT_EQ(endOfFrame, 0); }
    };
    Waiter& waiter = Spawn<Waiter>();
    waiter.StartCoroutine(waiter.Gate());
    RunFrames(3);
    EXPECT_EQ(waiter.passed, 0);
    waiter.open = true;
    // The condition is asked again each frame, so one frame after the gate opens is enough.
    RunFrames(1);
    EXPECT_EQ(waiter.passed, 1);
    waiter.StartCoroutine(waiter.End());
    EXPECT_EQ(waiter.endOfFrame, 0);
    RunFrames(1);
    EXPECT_EQ(waiter.endOfFrame, 1);
}

}  // namespace
