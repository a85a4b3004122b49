/*
 * Checks how connection queries share requests, when they are answered and when they stop waiting.
 * Query makes a handle that appends its answers to a vector, CheckConnection puts it in the
 * waiting list, and the answers arrive in later frames. An online answer takes a query off the
 * list, while an offline one leaves it there for the next request. The last fixture repeats the
 * basic answers over real sockets.
 */
#include "game/MainGame/InternetCheck/InternetChecker.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/InternetCheck/InternetTestSupport.h"
#include "tests/game/MainGame/InternetCheck/LocalHeadServer.h"

namespace game::testing {
namespace {

class InternetCheckerTest : public InternetTest {};

TEST_F(InternetCheckerTest, OneRequestAnswersEveryQueryWaitingWhenItEnds) {
    engine::GameObject& buttons = engine::GameObject::Create("AdButtons");
    std::vector<bool> first, second, third;
    std::shared_ptr<InternetCheckHandle> a = Query(buttons, first);
    checker->CheckConnection(a);
    // Were the repeat counted as a second query, the first vector would end up with two answers.
    checker->CheckConnection(a);  // the same query twice is one query
    checker->CheckConnection(Query(buttons, second));
    checker->CheckConnection(Query(buttons, third));
    EXPECT_TRUE(first.empty());  // never answered inside the call
    RunFrames(3);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(third, std::vector<bool>{true});
    EXPECT_EQ(checker->WaitingCount(), 0);
    EXPECT_FALSE(checker->IsChecking());
}

TEST_F(InternetCheckerTest, QueryAskedOfflineIsAnsweredByEveryLaterRequestUntilOnline) {
    online = false;
    engine::GameObject& adButton = engine::GameObject::Create("AdButton");
    std::vector<bool> answers;
    std::shared_ptr<InternetCheckHandle> ad = Query(adButton, answers);
    checker->CheckConnection(ad);
    RunFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // An offline answer is delivered but does not end the wait, so this query also hears the
    // results of requests made by others.
    EXPECT_TRUE(checker->IsWaiting(*ad));

    std::vector<bool> periodic;
    // A new handle, but its request also answers the first query, which now holds two false
    // answers.
    checker->CheckConnection(Query(adButton, periodic));  // someone else asks, still offline
    RunFrames(2);
    online = true;
    checker->CheckConnection(Query(adButton, periodic));  // the connection is back
    RunFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));  // the last delivery is online
    EXPECT_EQ(checker->WaitingCount(), 0);

    // This request runs for the new query alone, so the first vector stays at three.
    checker->CheckConnection(Query(adButton, periodic));
    RunFrames(2);
    EXPECT_EQ(answers.size(), 3u);  // answered online: no longer waiting
}

TEST_F(InternetCheckerTest, DestroyedAskerGetsItsAnswerButNoCallback) {
    engine::GameObject& source = engine::GameObject::Create("Gone");
    std::vector<bool> answers;
    std::shared_ptr<InternetCheckHandle> handle = Query(source, answers);
    checker->CheckConnection(handle);
    // Destroyed after asking and before any frame has run, so the answer arrives when the asker is
    // already gone.
    engine::DestroyImmediate(source);
    engine::LogCapture log;
    RunFrames(2);
    EXPECT_TRUE(handle->IsDone);
    EXPECT_TRUE(handle->IsConnectionAvailable);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "query status None True"));
}

TEST_F(InternetCheckerTest, RetryAsksAgainForEveryWaitingQueryWithOneRequest) {
    online = false;
    engine::GameObject& source = engine::GameObject::Create("Asker");
    std::vector<bool> a, b;
    std::shared_ptr<InternetCheckHandle> first = Query(source, a);
    std::shared_ptr<InternetCheckHandle> second = Query(source, b);
    checker->CheckConnection(first);
    checker->CheckConnection(second);
    RunFrames(2);
    online = true;
    // One call resets both waiting handles and sends a single request for them.
    checker->RetryConnection();
    EXPECT_FALSE(first->IsDone);  // reset until the new answer
    RunFrames(2);
    // One request for the two first checks and one for the retry.
    EXPECT_EQ(Requests(), 2);
    EXPECT_EQ(a, (std::vector<bool>{false, true}));
    EXPECT_EQ(b, (std::vector<bool>{false, true}));
}

TEST_F(InternetCheckerTest, WithoutAnAddressTheGameCountsAsOnline) {
    // The fixture's checker has to go first so that the new one can become the instance; the
    // checker pointer must not be used after this.
    engine::DestroyImmediate(checker->gameObject());
    engine::GameObject& object = engine::GameObject::Create("Checker");
    object.SetActive(false);
    InternetChecker& noAddress = object.AddComponent<InternetChecker>();  // the settings name no address
    object.SetActive(true);
    ASSERT_EQ(InternetChecker::Instance(), &noAddress);
    std::vector<bool> answers;
    noAddress.CheckConnection(Query(object, answers));
    // Even without a request the answer waits for a later frame, as it does with one.
    EXPECT_TRUE(answers.empty());
    RunFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(fake->Requests().empty());
}

/// The real client against a server on this machine.
class InternetCheckerNetworkTest : public InternetTest {
protected:
    // The server member is already listening when this body runs, so its port is known. The
    // time-out of 1 s is far below the 20 s for which a stalled server holds its answer.
    InternetCheckerNetworkTest() {
        engine::Http::Use(nullptr);  // the real client
        checker->_URL = server.Url();
        checker->_timeOutInSeconds = 1;
    }

    /// The answer of one check, and the real seconds it took.
    bool Check(double& seconds) {
        engine::GameObject& source = engine::GameObject::Create("Asker");
        std::vector<bool> answers;
        auto start = std::chrono::steady_clock::now();
        checker->CheckConnection(Query(source, answers));
        // Gives up after 8 real seconds by default, and the check then counts as offline.
        EXPECT_TRUE(RunRealUntil([&] { return !answers.empty(); }));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return !answers.empty() && answers.back();
    }

    // Keeps its port across Stop and Start, so the address set once in the constructor stays
    // valid.
    LocalHeadServer server;
};

TEST_F(InternetCheckerNetworkTest, AnswersFromALocalServer) {
    struct Case {
        const char* name;
        int status;
        bool stall;
        bool running;
        bool online;
    } cases[] = {
        {"online", 200, false, true, true},
        {"error status", 503, false, true, false},
        {"stalled past the time-out", 200, true, true, false},
        {"server down", 200, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are set before Start, which returns at once when the server is already running.
        server.status = c.status;
        server.stall = c.stall;
        if (c.running)
            server.Start();
        else
            server.Stop();
        double seconds = 0;
        EXPECT_EQ(Check(seconds), c.online);
        if (c.stall) {
            // The bound is a little under the 1 s time-out to leave room for timing differences.
            EXPECT_GE(seconds, 0.9);  // waited for the time-out
            server.stall = false;
            server.Stop();  // releases the held answer
        }
    }
}

}  // namespace
}  // namespace game::testing
