/*
 * Feeds raw pointer, key and text input and checks what the polling calls report frame by frame.
 * Input fed between frames is taken up by the next one, so each test feeds first and then runs
 * frames. A probe component records the polls during Update, which lets a test run several frames
 * and look back at each; other checks poll directly after RunFrames and see the state of the last
 * frame.
 */
#include "engine/input/Input.h"

#include <string>
#include <vector>

#include "tests/support/EngineWorld.h"

namespace {

using engine::Input;

/// Writes down what the polls said during each frame's Update.
class PollProbe final : public engine::Behaviour {
public:
    // What one Update saw; the index in frames is the number of the frame since the test began.
    struct Frame {
        bool down, held, up;
        float x, y;
        int touches;
        bool back;
        std::string text;
    };
    std::vector<Frame> frames;

protected:
    void Update() override {
        engine::Vector3 p = Input::mousePosition();
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          p.x, p.y, Input::touchCount(), Input::BackPressed(), Input::inputString()});
    }
};

class InputTest : public EngineWorldTest {
protected:
    PollProbe& probe = Spawn<PollProbe>("Probe");
};

TEST_F(InputTest, PressIsDownForExactlyOneFrameThenHeldThenUpForOne) {
    // Fed once for three frames: a pointer stays held until a release is fed, with no need to
    // repeat the press.
    Input::FeedPointer(0, 10, 20, true);
    RunFrames(3);
    Input::FeedPointer(0, 15, 25, false);
    RunFrames(2);

    ASSERT_EQ(probe.frames.size(), 5u);
    // Columns are down, held, up. Held is already false in the frame that reports up, and the last
    // row shows that up does not linger.
    const bool expected[5][3] = {{true, true, false},
                                 {false, true, false},
                                 {false, true, false},
                                 {false, false, true},
                                 {false, false, false}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe.frames[i].down, expected[i][0]);
        EXPECT_EQ(probe.frames[i].held, expected[i][1]);
        EXPECT_EQ(probe.frames[i].up, expected[i][2]);
    }
    EXPECT_EQ(probe.frames[0].x, 10.0f);
    EXPECT_EQ(probe.frames[0].touches, 1);
    EXPECT_EQ(probe.frames[3].x, 15.0f);
    EXPECT_EQ(probe.frames[3].y, 25.0f);
    EXPECT_EQ(probe.frames[3].touches, 1);  // released this frame, still listed
    EXPECT_EQ(probe.frames[4].touches, 0);
}

TEST_F(InputTest, TapBetweenTwoFramesIsDownAndUpInOneFrame) {
    // Both changes wait for the same frame. Neither edge may be lost, yet held is false because
    // the pointer ends the frame lifted.
    Input::FeedPointer(0, 5, 5, true);
    Input::FeedPointer(0, 5, 5, false);
    RunFrames(2);
    ASSERT_EQ(probe.frames.size(), 2u);
    EXPECT_TRUE(probe.frames[0].down);
    EXPECT_TRUE(probe.frames[0].up);
    EXPECT_FALSE(probe.frames[0].held);
    EXPECT_FALSE(probe.frames[1].down || probe.frames[1].up);
}

TEST_F(InputTest, MultiTouchOffIgnoresASecondPointerUntilItIsLifted) {
    struct Case {
        bool multiTouch;
        int touchesWithBoth;
        int eventsOfSecond;
    } cases[] = {{false, 1, 0}, {true, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiTouch);
        Input::SetMultiTouchEnabled(c.multiTouch);
        Input::FeedPointer(0, 1, 1, true);
        RunFrames(1);
        Input::FeedPointer(1, 50, 50, true);
        RunFrames(1);
        EXPECT_EQ(Input::touchCount(), c.touchesWithBoth);
        // The list covers the latest frame only, so it is read after the press and again after the
        // release. The first pointer does not change in either frame, so with multi-touch on the
        // sum is 1 + 1 = 2.
        int second = static_cast<int>(Input::pointerEvents().size());
        Input::FeedPointer(1, 50, 50, false);
        RunFrames(1);
        second += static_cast<int>(Input::pointerEvents().size());
        EXPECT_EQ(second, c.eventsOfSecond);
        EXPECT_TRUE(Input::GetMouseButton(0));  // the first is still held
        EXPECT_EQ(Input::mousePosition().x, 1.0f);
        // Lifts the first pointer as well, so the next case starts with nothing pressed.
        Input::FeedPointer(0, 1, 1, false);
        RunFrames(1);
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
    }
}

TEST_F(InputTest, BackKeyAndTextLastOneFrame) {
    Input::FeedKey("Escape", true);
    Input::FeedText("hé");
    // Backspace also enters the text, as "\b" behind the typed characters, which fixes the order
    // of these feeds.
    Input::FeedKey("Backspace", true);
    RunFrames(2);
    // Two frames on, the key is still held but its down edge is gone.
    EXPECT_TRUE(Input::GetKey("escape"));  // names compare without case
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    Input::FeedKey("Escape", false);
    RunFrames(1);

    ASSERT_EQ(probe.frames.size(), 3u);
    EXPECT_TRUE(probe.frames[0].back);
    EXPECT_EQ(probe.frames[0].text, "hé\b");
    EXPECT_FALSE(probe.frames[1].back);
    EXPECT_EQ(probe.frames[1].text, "");
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    EXPECT_FALSE(Input::GetKey("Escape"));
}

TEST_F(InputTest, TouchOutOfRangeIsLoggedNotFatal) {
    engine::LogCapture log;
    engine::Touch touch = Input::GetTouch(3);
    // A finger id of -1 marks the returned touch as none at all.
    EXPECT_EQ(touch.fingerId, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetTouch"));
}

}  // namespace
