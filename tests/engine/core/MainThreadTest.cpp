#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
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
