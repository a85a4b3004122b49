/*
 * Runs file downloads against a real local server and, in the last test, against the scripted
 * fake, which has to treat the file the same way. A request names a target file and an offset; the
 * answer comes as a callback on the main-thread queue, so each test has to keep running that queue
 * until the result is in. The checks compare the reported result with the bytes actually left on
 * disk, since a broken transfer is resumed from those bytes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/NetHttpClient.h"
#include "tests/support/LocalPackServer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The alphabet repeats, so byte 27 is 'b'. Lost or misplaced bytes show up as a mismatch unless
// the shift is a multiple of 26.
std::string Bytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

class HttpDownloadTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so content is already filled.
    HttpDownloadTest() { server.Put("p.pack", content); }
    // Callbacks still queued refer to locals of the finished test and must be dropped, not run
    // later.
    ~HttpDownloadTest() override { MainThread::Clear(); }

    // A non-zero offset asks to continue a file that already holds that many bytes.
    HttpDownloadRequest Request(std::int64_t offset = 0) {
        HttpDownloadRequest request;
        request.url = server.Base() + "/p.pack";
        request.file = temp / "p.pack.part";
        request.offset = offset;
        request.stallSeconds = 5;
        return request;
    }
    // Runs the main-thread queue until the answer arrives (real time: the server is real).
    HttpDownloadResult Await(HttpClient& client, HttpDownloadRequest request,
                             std::shared_ptr<HttpDownload>* handle = nullptr) {
        // The callback writes into this local while the loop below runs the queue. If no answer
        // comes within 10000 rounds of at least a millisecond each, the caller gets a default
        // result.
        std::optional<HttpDownloadResult> result;
        std::shared_ptr<HttpDownload> download =
            client.Download(std::move(request), [&](const HttpDownloadResult& r) { result = r; });
        if (handle != nullptr) *handle = download;
        for (int i = 0; i < 10000 && !result; ++i) {
            MainThread::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return result.value_or(HttpDownloadResult{});
    }
    // A file that cannot be read counts as empty.
    std::string File() { return Files::ReadAll(temp / "p.pack.part").value_or(""); }

    // Order matters: members are destroyed from the last to the first, so the client goes while
    // the server and the folder it writes to still exist.
    std::string content = Bytes(300000);
    TempFolder temp;
    testing_support::LocalPackServer server;
    NetHttpClient client;
};

TEST_F(HttpDownloadTest, StreamsAWholeFileAndCountsItsBytes) {
    std::shared_ptr<HttpDownload> handle;
    HttpDownloadResult result = Await(client, Request(), &handle);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_FALSE(result.resumed);
    EXPECT_EQ(result.fileBytes, 300000);
    EXPECT_EQ(handle->BytesSoFar(), 300000);
    EXPECT_EQ(File(), content);
}

TEST_F(HttpDownloadTest, CutTransferKeepsEveryByteThatCameAndResumesWithARangeRequest) {
    // Cut within the first gathered write, and past several writes and writebacks.
    const std::vector<std::pair<size_t, size_t>> cases = {{300000, 120000},
                                                          {(20 << 20) + 77, (17 << 20) + 5}};
    // The second case is 20971597 bytes cut at 17825797. The odd 77 and 5 keep both the end and
    // the cut off round block boundaries.
    for (const auto& [size, cut] : cases) {
        content = Bytes(size);
        server.Put("p.pack", content);
        server.CutNext("p.pack", cut);
        HttpDownloadResult first = Await(client, Request());
        EXPECT_FALSE(first.ok) << size;
        EXPECT_FALSE(first.error.empty());
        std::string kept = File();
        // Every byte sent before the cut must be on disk; the resume below starts from this size.
        ASSERT_EQ(kept.size(), cut) << size;
        EXPECT_EQ(first.fileBytes, static_cast<std::int64_t>(cut));
        EXPECT_EQ(kept, content.substr(0, cut));

        // The offset comes from the file, not from the server: with 120000 bytes kept, the request
        // asks for "bytes=120000-" and the 206 answer is appended.
        HttpDownloadResult rest = Await(client, Request(static_cast<std::int64_t>(kept.size())));
        ASSERT_TRUE(rest.ok) << rest.error;
        EXPECT_EQ(rest.status, 206);
        EXPECT_TRUE(rest.resumed);
        EXPECT_EQ(rest.fileBytes, static_cast<std::int64_t>(size));
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
        EXPECT_TRUE(File() == content) << size;
        EXPECT_EQ(server.Requests().back().range, "bytes=" + std::to_string(cut) + "-");
    }
}

TEST_F(HttpDownloadTest, ErrorStatusWritesNothing) {
    // The temporary stream closes at the end of this statement, so "abc" is on disk before the
    // download starts.
    std::ofstream(temp / "p.pack.part") << "abc";
    server.FailNext(1, 500);
    // The offset matches the three bytes present. The error answer must neither be appended to
    // them nor empty the file.
    HttpDownloadResult result = Await(client, Request(3));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.status, 500);
    EXPECT_EQ(result.error, "HTTP status 500");
    EXPECT_EQ(File(), "abc");
}

TEST_F(HttpDownloadTest, FileGrowingPastItsLimitFails) {
    HttpDownloadRequest request = Request();
    // The served file has 300000 bytes, so the limit is passed during the transfer.
    request.maxBytes = 1000;
    HttpDownloadResult result = Await(client, request);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("1000 bytes"), std::string::npos) << result.error;
}

TEST_F(HttpDownloadTest, StalledTransferTimesOutWhileAStreamThatMovesDoesNot) {
    server.stall = true;
    HttpDownloadRequest request = Request();
    request.stallSeconds = 0.5;
    Clock::time_point start = Clock::now();
    HttpDownloadResult result = Await(client, request);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(result.ok);
    EXPECT_LT(seconds, 5.0);
    // The lower bound shows that the client really waited for its half second; 0.4 leaves room for
    // timer error.
    EXPECT_GE(seconds, 0.4);
}

TEST_F(HttpDownloadTest, CancelStopsAHeldTransferPromptly) {
    server.stall = true;
    std::optional<HttpDownloadResult> result;
    std::shared_ptr<HttpDownload> download =
        client.Download(Request(), [&](const HttpDownloadResult& r) { result = r; });
    // Gives the transfer time to reach the server, so that Cancel meets one that is under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Clock::time_point start = Clock::now();
    download->Cancel();
    for (int i = 0; i < 5000 && !result; ++i) {
        MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(result.has_value());
    // Cancelling still delivers an answer. Arriving within 2 seconds, it cannot come from the
    // 5-second stall limit.
    EXPECT_EQ(result->error, "cancelled");
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 2.0);
}

TEST_F(HttpDownloadTest, FakeClientWritesLikeTheNetwork) {
    FakeHttpClient fake;
    std::string url = server.Base() + "/p.pack";
    HttpHeaders range{{"Content-Range", "bytes 3-5/6"}};
    fake.Queue(url, FakeHttpClient::Answer(200, {}, "abc"));
    // Promises bytes 3 to 5 but carries only "d" and an error, like a connection lost after one
    // byte.
    HttpResponse cut = FakeHttpClient::Answer(206, range, "d");
    cut.error = "connection cut";
    fake.Queue(url, cut);
    fake.Queue(url, FakeHttpClient::Answer(206, {{"Content-Range", "bytes 4-5/6"}}, "ef"));
    // Meant for the request at offset 6: the answer starts at byte 0 instead, and appending it
    // would double the file.
    fake.Queue(url, FakeHttpClient::Answer(206, {{"Content-Range", "bytes 0-5/6"}}, "abcdef"));

    EXPECT_TRUE(Await(fake, Request()).ok);
    HttpDownloadResult broken = Await(fake, Request(3));
    EXPECT_EQ(broken.error, "connection cut");
    // "abc" from the first answer plus the single byte that came before the cut, so the next
    // request starts at 4.
    EXPECT_EQ(File(), "abcd");
    HttpDownloadResult rest = Await(fake, Request(4));
    EXPECT_TRUE(rest.ok && rest.resumed);
    EXPECT_EQ(File(), "abcdef");
    EXPECT_EQ(fake.Requests()[2].headers.at("Range"), "bytes=4-");
    HttpDownloadResult misplaced = Await(fake, Request(6));
    EXPECT_FALSE(misplaced.ok);
    EXPECT_EQ(File(), "abcdef");
}

}  // namespace
}  // namespace engine
