/*
 * Drives the local backend frame by frame: a request hands over a callback, and the answer arrives
 * when MainThread::RunPending works through the queue. The helpers send a request, check that
 * nothing was answered inside the call, and then run frames until the answer is there. Updates
 * need a login first.
 */
#include "engine/services/LocalBackend.h"

#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/files/TempFolder.h"

namespace engine {
namespace {

/// The local backend over a store in a temporary folder, with frames run by hand.
class LocalBackendTest : public ::testing::Test {
protected:
    // The main thread queue outlives a test, so it is emptied before and after; leftover work
    // would otherwise run during the next test's frames.
    LocalBackendTest() { MainThread::Clear(); }
    ~LocalBackendTest() override { MainThread::Clear(); }

    // Stops at the first answer. Without one it records a failure and returns a default answer, so
    // the caller never reads an empty optional.
    template <class T>
    BackendAnswer<T> Await(std::optional<BackendAnswer<T>>& slot, int frames = 10) {
        for (int i = 0; i < frames && !slot; ++i)
            MainThread::RunPending();
        EXPECT_TRUE(slot.has_value());
        return slot.value_or(BackendAnswer<T>{});
    }
    BackendAnswer<BackendLoginResult> LogIn() {
        std::optional<BackendAnswer<BackendLoginResult>> login;
        backend.LoginWithCustomId({"bloomvale", "install", std::string(32, 's'), true},
                                  [&](const BackendAnswer<BackendLoginResult>& a) { login = a; });
        EXPECT_FALSE(login.has_value());  // never inside the call
        return Await(login);
    }
    BackendAnswer<std::int64_t> Update(const std::string& requestId) {
        std::optional<BackendAnswer<std::int64_t>> answer;
        UserDataUpdate update;
        update.data = {{"k", "v"}};
        update.requestId = requestId;
        backend.UpdateUserData(update, [&](const BackendAnswer<std::int64_t>& a) { answer = a; });
        EXPECT_FALSE(answer.has_value());
        return Await(answer);
    }

    TempFolder folder;
    LocalBackend backend{"bloomvale", folder / "backend.sqlite3"};
};

TEST_F(LocalBackendTest, AnswersOnALaterFrameAfterTheLatencyAsked) {
    backend.latencyFrames = 3;
    std::optional<BackendAnswer<BackendLoginResult>> login;
    backend.LoginWithCustomId({"bloomvale", "install", std::string(32, 's'), true},
                              [&](const BackendAnswer<BackendLoginResult>& a) { login = a; });
    // With a latency of 3, the first three frames stay silent and the fourth delivers.
    for (int frame = 0; frame < 3; ++frame) {
        MainThread::RunPending();
        EXPECT_FALSE(login.has_value()) << frame;
    }
    MainThread::RunPending();
    ASSERT_TRUE(login.has_value());
    EXPECT_TRUE(login->ok);
}

TEST_F(LocalBackendTest, InjectedFailuresChangeNothingButALostAnswerWasApplied) {
    EXPECT_EQ(Update("early").error.error, BackendErrors::NotAuthenticated);  // no login yet
    // The list holds one failure, which the next login uses up; the login after it succeeds.
    backend.failNext = {BackendErrors::ServiceError};
    EXPECT_EQ(LogIn().error.error, BackendErrors::ServiceError);
    ASSERT_TRUE(LogIn().ok);

    // The update is stored but its caller hears a connection error. Sending "r1" again gives
    // version 1, not 2, and the login confirms that number.
    backend.loseNextAnswers = 1;
    EXPECT_EQ(Update("r1").error.error, BackendErrors::ConnectionError);
    EXPECT_EQ(Update("r1").value, 1);  // the retry hears the first result: applied once
    EXPECT_EQ(LogIn().value.dataVersion, 1);
}

}  // namespace
}  // namespace engine
