#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using engine::MainThread;
using namespace std::chrono_literals;

struct MainThreadTest : ::testing::Test {
    void SetUp() override { MainThread::Clear(); }
    void TearDown() override { MainThread::Clear(); }
};

// The wait between frames runs prompt work, and what it posts, as it comes;
// plain work stays queued, in its order, for the frame start.
TEST_F(MainThreadTest, TheWaitRunsPromptWorkAndLeavesPlainWorkForTheFrameStart) {
    std::string ran;
    MainThread::Post([&] { ran += "a"; });
    MainThread::PostPrompt([&] {
        ran += "1";
        MainThread::PostPrompt([&] { ran += "2"; });
        MainThread::Post([&] { ran += "b"; });
    });
    MainThread::Post([&] { ran += "c"; });
    EXPECT_EQ(MainThread::RunPromptUntil(MainThread::Clock::now() + 20ms), 2);
    EXPECT_EQ(ran, "12");
    EXPECT_EQ(MainThread::RunPending(), 3);
    EXPECT_EQ(ran, "12acb");
}

// Work a worker posts during the wait runs on arrival, not when the wait ends;
// the wait itself still lasts to its deadline, keeping the frame's pace.
TEST_F(MainThreadTest, PromptWorkFromAnotherThreadRunsOnArrival) {
    const MainThread::Clock::time_point deadline = MainThread::Clock::now() + 1s;
    bool ran = false;
    bool beforeTheDeadline = false;
    std::thread worker([&] {
        MainThread::PostPrompt([&] {
            ran = true;
            beforeTheDeadline = MainThread::Clock::now() < deadline;
        });
    });
    EXPECT_EQ(MainThread::RunPromptUntil(deadline), 1);
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(beforeTheDeadline);
    EXPECT_GE(MainThread::Clock::now(), deadline);
}

// A caller that is only waiting for some answer stops waiting once it is in,
// long before the deadline; the condition is asked after the work is let go.
TEST_F(MainThreadTest, TheWaitEndsOnceItsConditionHolds) {
    auto answer = std::make_shared<int>(0);
    std::thread worker([answer] {
        MainThread::PostPrompt([answer] { *answer = 1; });
        MainThread::PostPrompt([answer] { *answer = 2; });
    });
    worker.join();
    MainThread::PostPrompt([answer] { *answer += 10; });
    const MainThread::Clock::time_point deadline = MainThread::Clock::now() + 60s;
    const int ran =
        MainThread::RunPromptUntil(deadline, [&answer] { return answer.use_count() == 1 && *answer > 0; });
    EXPECT_LT(MainThread::Clock::now(), deadline);
    EXPECT_EQ(ran, 3);  // the work queued together runs together
    EXPECT_EQ(*answer, 12);
    // Already true: nothing runs, nothing waits.
    MainThread::PostPrompt([] {});
    EXPECT_EQ(MainThread::RunPromptUntil(MainThread::Clock::now() + 60s, [] { return true; }), 0);
}

TEST_F(MainThreadTest, RunPendingRunsPromptWorkTooAndAPastDeadlineStillRunsWhatWaits) {
    int ran = 0;
    MainThread::PostPrompt([&] { ++ran; });
    EXPECT_EQ(MainThread::RunPending(), 1);
    EXPECT_EQ(MainThread::RunPromptUntil(MainThread::Clock::now() - 1ms), 0);
    MainThread::PostPrompt([&] { ++ran; });
    EXPECT_EQ(MainThread::RunPromptUntil(MainThread::Clock::now() - 1ms), 1);
    EXPECT_EQ(ran, 2);
}

}  // namespace
