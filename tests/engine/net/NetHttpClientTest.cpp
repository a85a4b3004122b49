/*
 * Drives the real network client against an HTTP server running inside the test process. A request
 * goes out through Send, the work happens away from the test's thread, and the answer is queued
 * until the main-thread queue is run. The fixture records what each callback received, when, and
 * on which thread, so the tests can check timing and delivery as well as content. Failures, from a
 * bad address to a rejected certificate, are expected to arrive by that same callback.
 */
#include "engine/net/NetHttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDate = "Tue, 05 Mar 2024 10:00:00 GMT";

// The steady clock is not moved by changes to the system time, so limits measured with it hold.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A server on 127.0.0.1 with the routes the tests ask for, listening on its own thread.
/// "/stall" holds its answer until the server is stopped, so a client has to give up.
class LocalServer {
public:
    // Takes any httplib server, so a TLS one can be given the same routes. Routes are registered
    // before listening starts.
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            ++handled;
            res.set_header("Date", kDate);
            // The header container allows repeated names, so this one is sent twice; the client
            // should report both values joined.
            res.headers.emplace("X-Twice", "a");
            res.headers.emplace("X-Twice", "b");
            res.set_content("tick", "text/plain");
        });
        server_->Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++handled;
            // A success other than 200, to show that the client passes the status on and does not
            // insist on 200.
            res.status = 201;
            res.set_content("asked " + req.get_header_value("X-Ask"), "text/plain");
        });
        server_->Post("/post", [this](const httplib::Request& req, httplib::Response& res) {
            ++handled;
            // Content type, custom header and body come back in one string, so a single comparison
            // covers all three.
            res.set_content(
                req.get_header_value("Content-Type") + " " + req.get_header_value("X-Ask") + " " + req.body,
                "text/plain");
        });
        server_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_->Get("/old",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/time"); });
        server_->Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate covers wake-ups without cause and a release that came before the wait
            // began. The limit ends the handler even if nobody releases it.
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // The system picks a free port, so test runs side by side do not collide.
        port = server_->bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop, hence the separate thread. It starts in the
        // constructor's body, when the mutex and flag declared further down already exist.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        Clock::time_point start = Clock::now();
        // Waits until the server accepts work, so tests do not depend on how fast the thread
        // starts; after five seconds it goes on regardless.
        while (!server_->is_running() && SecondsSince(start) < 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    ~LocalServer() {
        {
            // Setting the flag under the lock prevents a handler from testing it, missing the
            // notification and then sleeping on.
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        // Held handlers are released first; otherwise the join below could wait for the rest of
        // their 20 seconds.
        server_->stop();
        thread_.join();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

    int port = 0;
    // Raised on the server's threads and read on the test's, hence atomic. Only /time, /echo and
    // /post count; /stall and /missing do not.
    std::atomic<int> handled{0};

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

/// One request's answer and where it was heard.
struct Outcome {
    bool done = false;
    bool heardInPoll = false;  // inside MainThread::RunPending on the test's thread
    double seconds = 0;        // from Send to the answer
    HttpResponse response;
};

class NetHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { MainThread::Clear(); }
    void TearDown() override { MainThread::Clear(); }

    // The callback keeps a reference to outcome, so the caller's object must live until the answer
    // came or was dropped.
    void Send(Outcome& outcome, const std::string& method, const std::string& url, double timeout,
              HttpHeaders headers = {}, std::string body = "") {
        HttpRequest request;
        request.body = std::move(body);
        request.method = method;
        request.url = url;
        request.timeoutSeconds = timeout;
        request.headers = std::move(headers);
        Clock::time_point start = Clock::now();
        client->Send(request, [this, &outcome, start,
                               thread = std::this_thread::get_id()](const HttpResponse& response) {
            outcome.done = true;
            // True only if the callback ran within Poll and on the thread that sent. A call made
            // directly inside Send finds polling_ false.
            outcome.heardInPoll = polling_ && std::this_thread::get_id() == thread;
            outcome.seconds = SecondsSince(start);
            outcome.response = response;
        });
    }

    // Runs main-thread polls, as frames would, until the outcome is in or time is up.
    void Poll(const Outcome& outcome, double limitSeconds = 10) {
        // Returns quietly when time is up, so callers check done themselves.
        Clock::time_point start = Clock::now();
        while (!outcome.done && SecondsSince(start) < limitSeconds) {
            polling_ = true;
            MainThread::RunPending();
            polling_ = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Sends and waits, and also checks for each request that the answer arrived through the queue.
    Outcome Fetch(const std::string& method, const std::string& url, double timeout = 5,
                  HttpHeaders headers = {}) {
        Outcome outcome;
        Send(outcome, method, url, timeout, std::move(headers));
        Poll(outcome);
        EXPECT_TRUE(outcome.done) << url;
        EXPECT_TRUE(outcome.heardInPoll) << url;
        return outcome;
    }

    // Declared before the client and so destroyed after it: the client drops its connections while
    // the server still runs.
    LocalServer server;
    std::unique_ptr<NetHttpClient> client = std::make_unique<NetHttpClient>();

private:
    bool polling_ = false;
};

TEST_F(NetHttpClientTest, HeadReturnsTheHeadersWithoutABody) {
    Outcome outcome = Fetch("HEAD", server.Url("/time"));
    EXPECT_TRUE(outcome.response.ok) << outcome.response.error;
    EXPECT_EQ(outcome.response.status, 200);
    EXPECT_EQ(outcome.response.Header("date"), kDate);
    // Lookup ignores case, and the two X-Twice lines are joined with a comma.
    EXPECT_EQ(outcome.response.Header("X-TWICE"), "a, b");
    EXPECT_EQ(outcome.response.Header("Age"), "");
    // A GET on this route would bring "tick".
    EXPECT_EQ(outcome.response.body, "");
}

TEST_F(NetHttpClientTest, GetReturnsStatusAndBody) {
    struct Case {
        const char* path;
        bool ok;
        int status;
        const char* body;
    } cases[] = {
        {"/echo", true, 201, "asked lantern"},
        {"/old", true, 200, "tick"},  // redirects are followed
        {"/missing", false, 404, "no such page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Outcome outcome = Fetch("GET", server.Url(c.path), 5, {{"X-Ask", "lantern"}});
        EXPECT_EQ(outcome.response.ok, c.ok);
        // /old reports the 200 of the page it leads to, not the redirect's own status.
        EXPECT_EQ(outcome.response.status, c.status);
        EXPECT_EQ(outcome.response.body, c.body);
        // An error text is present exactly when the request failed; the 404 case has one and still
        // keeps its body.
        EXPECT_EQ(outcome.response.error.empty(), c.ok);
    }
}

TEST_F(NetHttpClientTest, PostSendsItsBodyTypeAndHeaders) {
    Outcome outcome;
    Send(outcome, "POST", server.Url("/post"), 5, {{"X-Ask", "seed"}}, R"({"a":1})");
    Poll(outcome);
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.response.ok) << outcome.response.error;
    // No content type was given in the request, so application/json is the client's own choice for
    // a body.
    EXPECT_EQ(outcome.response.body, R"(application/json seed {"a":1})");
}

TEST_F(NetHttpClientTest, AnswerWaitsForTheMainThreadPoll) {
    Outcome outcome;
    Send(outcome, "GET", server.Url("/echo"), 5);
    Clock::time_point start = Clock::now();
    while (server.handled == 0 && SecondsSince(start) < 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server.handled, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the worker has long had its answer
    // The queue has not been run since Send, so the callback must not have fired.
    EXPECT_FALSE(outcome.done);

    Poll(outcome);
    EXPECT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.heardInPoll);
}

TEST_F(NetHttpClientTest, StalledServerFailsWhenTheTimeOutRunsOut) {
    Outcome outcome = Fetch("GET", server.Url("/stall"), 1);
    EXPECT_FALSE(outcome.response.ok);
    // Status 0 means that no HTTP answer arrived at all, unlike a 404.
    EXPECT_EQ(outcome.response.status, 0);
    EXPECT_NE(outcome.response.error.find("timed out"), std::string::npos) << outcome.response.error;
    // Given up at its own one-second limit, long before the server's 20 s stall would answer.
    EXPECT_GE(outcome.seconds, 0.9);
    EXPECT_LT(outcome.seconds, 10.0);
}

TEST_F(NetHttpClientTest, RefusedConnectionFails) {
    // A port that was just free and is closed again refuses the connection.
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    // The port stays zero, which asks the system to choose one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    int port = ntohs(address.sin_port);
    ::close(socket);

    Outcome outcome = Fetch("HEAD", "http://127.0.0.1:" + std::to_string(port) + "/time", 3);
    EXPECT_FALSE(outcome.response.ok);
    EXPECT_EQ(outcome.response.status, 0);
    EXPECT_FALSE(outcome.response.error.empty());
    // Well under the 3-second limit, so the refusal itself was reported and not a time-out.
    EXPECT_LT(outcome.seconds, 2.0);
}

TEST_F(NetHttpClientTest, BadRequestsFailThroughTheCallback) {
    // In order: no address, no scheme, a port above 65535, a scheme that is not HTTP, and a method
    // the client does not offer.
    struct Case {
        const char* method;
        std::string url;
    } cases[] = {
        {"GET", ""},
        {"GET", "127.0.0.1/time"},
        {"HEAD", "http://127.0.0.1:99999/time"},
        {"GET", "gopher://127.0.0.1/"},
        {"DELETE", server.Url("/time")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Outcome outcome;
        Send(outcome, c.method, c.url, 5);
        // Even a request that can be turned down at once has to wait for the queue, so callers
        // never hear back inside Send.
        EXPECT_FALSE(outcome.done);
        Poll(outcome);
        EXPECT_TRUE(outcome.heardInPoll);
        EXPECT_FALSE(outcome.response.ok);
        EXPECT_FALSE(outcome.response.error.empty());
    }
    EXPECT_EQ(server.handled, 0);
}

TEST_F(NetHttpClientTest, DestroyingTheClientCutsOffWorkAndDropsItsAnswers) {
    Outcome stalled;
    Outcome answered;
    // Its limit is longer than the server's 20-second hold, so only destroying the client can end
    // it within the 2 seconds allowed below.
    Send(stalled, "GET", server.Url("/stall"), 30);
    Send(answered, "GET", server.Url("/echo"), 5);
    Clock::time_point start = Clock::now();
    // /stall does not raise the count, so a non-zero value means that /echo has run.
    while (server.handled == 0 && SecondsSince(start) < 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the echo's answer is now queued

    start = Clock::now();
    client.reset();
    EXPECT_LT(SecondsSince(start), 2.0);
    // The queue is run, not cleared: an answer that outlived its client would show here, written
    // into one of the outcomes.
    MainThread::RunPending();
    EXPECT_FALSE(stalled.done);
    EXPECT_FALSE(answered.done);
}

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
// A self-signed certificate for 127.0.0.1, trusted by nobody.
std::unique_ptr<httplib::Server> UntrustedSecureServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so expiry is not the reason for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This points into the certificate and is not freed separately.
    X509_NAME* name = X509_get_subject_name(cert);
    // The first -1 lets the library measure the text; the second appends the entry at the end.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same and the certificate's own key signs it, which makes it
    // self-signed.
    X509_set_issuer_name(cert, name);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's TLS context holds its own references, so these can be released.
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

TEST_F(NetHttpClientTest, HttpsRefusesAnUntrustedCertificate) {
    LocalServer secure(UntrustedSecureServer());
    Outcome outcome = Fetch("HEAD", secure.Url("/time", "https"), 5);
    EXPECT_FALSE(outcome.response.ok);
    EXPECT_EQ(outcome.response.status, 0);
    EXPECT_NE(outcome.response.error.find("SSL"), std::string::npos) << outcome.response.error;
    // The handshake fails first, so no request reaches a route.
    EXPECT_EQ(secure.handled, 0);
}
#endif

}  // namespace
}  // namespace engine
