/*
 * Checks the scripted HTTP client through the Http facade that callers use. A test installs the
 * fake, scripts its answers, sends requests, and then runs the main-thread queue, which is where
 * the callbacks fire.
 */
#include "engine/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

class FakeHttpClientTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process, so callbacks left from another test must not run
    // in this one.
    void SetUp() override { MainThread::Clear(); }
    void TearDown() override {
        Http::Use(nullptr);
        MainThread::Clear();
    }

    // Sends through the facade and returns what came back after one main-thread poll.
    std::vector<HttpResponse> HeadTimes(const std::string& url, int times) {
        // The callbacks hold a reference to this local, so the queue is run before the function
        // returns.
        std::vector<HttpResponse> answers;
        for (int i = 0; i < times; ++i) {
            Http::Head(url, 5, [&answers](const HttpResponse& response) { answers.push_back(response); });
        }
        EXPECT_TRUE(answers.empty()) << "answered inside Send";
        MainThread::RunPending();
        return answers;
    }

    std::shared_ptr<FakeHttpClient> fake = std::make_shared<FakeHttpClient>();
};

TEST_F(FakeHttpClientTest, QueuedAnswersComeFirstThenTheLastingOneThenTheHandler) {
    Http::Use(fake);
    // Per address, queued answers are used up in order, then the lasting one repeats; the handler
    // serves addresses with neither.
    fake->Queue("http://t/", FakeHttpClient::Answer(200, {{"Date", "one"}}));
    fake->Queue("http://t/", FakeHttpClient::Answer(503));
    fake->Always("http://t/", FakeHttpClient::Answer(200, {{"Date", "always"}}));
    fake->SetHandler(
        [](const HttpRequest& request) { return FakeHttpClient::Answer(200, {}, request.method); });

    // Four sends: 200 "one", then 503, then the lasting answer twice.
    std::vector<HttpResponse> answers = HeadTimes("http://t/", 4);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].Header("date"), "one");
    EXPECT_FALSE(answers[1].ok);
    EXPECT_EQ(answers[1].status, 503);
    EXPECT_EQ(answers[2].Header("Date"), "always");
    EXPECT_EQ(answers[3].Header("Date"), "always");

    std::vector<HttpResponse> other = HeadTimes("http://other/", 1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_TRUE(other[0].ok);
    // The handler puts the request's method in the body, which proves that it was the one to
    // answer.
    EXPECT_EQ(other[0].body, "HEAD");
    EXPECT_EQ(fake->CountFor("http://t/"), 4);
    EXPECT_EQ(fake->Requests().back().timeoutSeconds, 5);
}

TEST_F(FakeHttpClientTest, UnknownAddressFailsAndDestroyedFakeAnswersNothing) {
    Http::Use(fake);
    std::vector<HttpResponse> answers = HeadTimes("http://nowhere/", 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_NE(answers[0].error.find("http://nowhere/"), std::string::npos);

    bool called = false;
    Http::Get("http://nowhere/", 5, [&called](const HttpResponse&) { called = true; });
    // The facade and the fixture both let go of the fake while its answer is still waiting in the
    // queue; running the queue afterwards must not call back.
    Http::Use(nullptr);
    fake.reset();
    MainThread::RunPending();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
