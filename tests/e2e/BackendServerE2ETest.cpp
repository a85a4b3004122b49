/*
 * Puts slow, oversized, ill-formed and too frequent requests to a real server process and checks
 * both the answers and how quickly they come. RawClient writes its bytes by hand, for traffic an
 * HTTP library would not produce; Post and CustomLogin send the well-formed requests. Each test
 * calls Start itself, often with flags that bring the limit in question down to a few attempts or
 * a second. Later requests build on what earlier ones have used up or stored, so their order
 * within a test matters.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/e2e/BackendProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A raw loopback connection, for clients that misbehave on purpose.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            // The mark of a failed connection: Connected reports it, and the destructor then has
            // nothing to close.
            fd_ = -1;
        }
    }
    ~RawClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fd_ >= 0; }
    bool Send(const std::string& bytes) {
        // Without MSG_NOSIGNAL, writing to a connection the server has cut would raise SIGPIPE and
        // end the whole test program. A partial send counts as a failure.
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    /// What arrives until the server closes, or until `seconds` pass.
    std::string ReadUntilClosed(double seconds) {
        // Holds this call's bytes only: a caller that reads in several rounds has to join the
        // pieces itself.
        std::string got;
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(seconds));
        char buffer[4096];
        while (Clock::now() < until) {
            pollfd entry{fd_, POLLIN, 0};
            // Waits in slices of 50 ms, so the deadline is overrun by little more than that. A
            // time-out or an interrupted wait just goes round again.
            if (::poll(&entry, 1, 50) <= 0) continue;
            ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            // Zero is an orderly close and a negative count an error such as a reset; both are
            // taken as the server having closed.
            if (n <= 0) {
                closed_ = true;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }
    bool ClosedByServer() const { return closed_; }

private:
    int fd_ = -1;
    bool closed_ = false;
};

/// The Retry-After of an answer in seconds; 0 when it has none.
int RetryAfter(const httplib::Result& answer) {
    // The answer must have been checked to exist before this call. The value has to be a number of
    // seconds, since stoi would throw on the header's date form.
    const std::string value = answer->get_header_value("Retry-After");
    return value.empty() ? 0 : std::stoi(value);
}

std::string StatusLine(const std::string& answer) {
    // With no line end in the answer, find gives npos and the whole text is returned, so an empty
    // answer stays empty and fails the comparison.
    return answer.substr(0, answer.find("\r\n"));
}

/// The real bloomvale_backend on loopback, abused the ways a public server is.
class BackendServerE2ETest : public ::testing::Test {
protected:
    // The flags differ from test to test, so the server is started here and not in a constructor.
    void Start(const std::vector<std::string>& flags) { ASSERT_TRUE(server.Start(flags)) << server.Log(); }
    httplib::Result Post(const std::string& path, const engine::json::Value& body,
                         const httplib::Headers& headers = {}) {
        // A client of its own for each call means a fresh connection each time, and lets several
        // threads log in at once.
        httplib::Client client("127.0.0.1", server.Port());
        return client.Post(path, headers, engine::json::Dump(body), "application/json");
    }
    httplib::Result CustomLogin(const std::string& id, const std::string& secret) {
        // With createAccount set, one call serves both purposes: an unknown id becomes an account,
        // and a known one is logged in.
        return Post(
            "/v1/login/custom",
            {{"titleId", "bloomvale"}, {"customId", id}, {"secret", secret}, {"createAccount", true}});
    }

    engine::TempFolder folder;
    testing_support::BackendProcess server{folder.Path()};
};

TEST_F(BackendServerE2ETest, StalledAndTricklingClientsAreCutWhileAHealthCheckIsAnswered) {
    Start({"--header-seconds", "1", "--body-seconds", "1"});
    std::vector<std::unique_ptr<RawClient>> stalled;
    // Sixteen of each kind. The even ones leave out the blank line that ends the headers; the odd
    // ones announce 100 bytes and send the 10 of the unfinished body.
    for (int i = 0; i < 32; ++i) {
        stalled.push_back(std::make_unique<RawClient>(server.Port()));
        ASSERT_TRUE(stalled.back()->Connected());
        // Half never end their headers, half never send the body they announce.
        ASSERT_TRUE(stalled.back()->Send(i % 2 == 0 ? "POST /v1/login/custom HTTP/1.1\r\nHost: x\r\n"
                                                    : "POST /v1/login/custom HTTP/1.1\r\nHost: x\r\n"
                                                      "Content-Length: 100\r\n\r\n{\"titleId\""));
    }
    const Clock::time_point asked = Clock::now();
    httplib::Client client("127.0.0.1", server.Port());
    httplib::Result health = client.Get("/v1/health");
    const double healthSeconds = SecondsSince(asked);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_LT(healthSeconds, 3.0);
    std::printf("health check beside 32 stalled connections: %.2f ms\n", healthSeconds * 1000);

    // One byte at a time keeps no connection past its deadline.
    RawClient trickle(server.Port());
    const std::string request = "GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n";
    const Clock::time_point began = Clock::now();
    std::string answer;
    // The request is 36 bytes long, so at a quarter of a second each it would take about 9 seconds
    // to finish. The header deadline is 1 second: were it renewed by each byte, the request would
    // complete and be answered normally, past the bound of 6 seconds below.
    for (char c : request) {
        if (!trickle.Send(std::string(1, c))) break;
        // The 408 can arrive a read before the close: keep what came in every read.
        answer += trickle.ReadUntilClosed(0.25);
        if (trickle.ClosedByServer()) break;
    }
    EXPECT_TRUE(trickle.ClosedByServer());
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 408 Request Timeout");
    EXPECT_LT(SecondsSince(began), 6.0);

    // Reading this late loses nothing: the answers and the closes have been waiting in the
    // sockets' buffers.
    for (std::unique_ptr<RawClient>& client : stalled) {
        EXPECT_EQ(StatusLine(client->ReadUntilClosed(5.0)), "HTTP/1.1 408 Request Timeout");
        EXPECT_TRUE(client->ClosedByServer());
    }
}

TEST_F(BackendServerE2ETest, ConnectionsFromOnePeerAreBoundedAndAClosedOneFreesItsPlace) {
    // The long idle time is there to keep the four silent connections held while the bound is
    // tested.
    Start({"--max-connections-per-peer", "4", "--idle-seconds", "30"});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(std::make_unique<RawClient>(server.Port()));
    int refused = 0;
    for (int i = 0; i < 3; ++i) {
        RawClient extra(server.Port());
        // Nothing has been sent on this connection, so the refusal comes for connecting, not for
        // any request.
        const std::string answer = extra.ReadUntilClosed(2.0);
        EXPECT_EQ(StatusLine(answer), "HTTP/1.1 429 Too Many Requests");
        EXPECT_NE(answer.find("Retry-After: "), std::string::npos);
        refused += extra.ClosedByServer() ? 1 : 0;
    }
    EXPECT_EQ(refused, 3);
    std::printf("connections refused over the per-peer bound of 4: %d of 3\n", refused);

    // Destroying the client closes its socket, which leaves three held and room for one.
    held.pop_back();
    bool answered = false;
    // The server notices the close in its own time, so the check is repeated, with at most 40
    // pauses of 50 ms, or 2 seconds. Each attempt needs a new connection, since a refused one is
    // closed.
    for (int attempt = 0; attempt < 40 && !answered; ++attempt) {
        httplib::Client client("127.0.0.1", server.Port());
        httplib::Result health = client.Get("/v1/health");
        answered = health && health->status == 200;
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(answered);
}

TEST_F(BackendServerE2ETest, RequestsWithoutAnAcceptableLengthAreRefusedOnTheirHeaders) {
    Start({});
    // None of these requests sends a body, so each answer must rest on the headers alone. The
    // second length does not fit in 64 bits and is still expected to count as too large, not as
    // malformed; a negative one is malformed.
    struct Case {
        const char* name;
        const char* headers;
        const char* status;
    } cases[] = {
        {"a terabyte", "Content-Length: 1000000000000\r\n", "HTTP/1.1 413 Payload Too Large"},
        {"past any number", "Content-Length: 99999999999999999999999999\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"two lengths", "Content-Length: 5\r\nContent-Length: 6\r\n", "HTTP/1.1 400 Bad Request"},
        {"not a number", "Content-Length: -1\r\n", "HTTP/1.1 400 Bad Request"},
        {"chunked", "Transfer-Encoding: chunked\r\n", "HTTP/1.1 411 Length Required"},
        {"headers too large", "X-Padding: " /* filled below */,
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string headers = c.headers;
        // The table holds only a marker, because the padding is built at run time: 20 * 1024 =
        // 20480 letters and the line end the other entries already carry.
        if (headers == "X-Padding: ") headers += std::string(20 * 1024, 'a') + "\r\n";
        RawClient client(server.Port());
        const Clock::time_point sent = Clock::now();
        ASSERT_TRUE(client.Send("POST /v1/login/custom HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n"));
        const std::string answer = client.ReadUntilClosed(5.0);
        EXPECT_EQ(StatusLine(answer), c.status);
        EXPECT_LT(SecondsSince(sent), 3.0);  // answered on the headers, not after a read timeout
    }
    httplib::Client client("127.0.0.1", server.Port());
    httplib::Result health = client.Get("/v1/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

TEST_F(BackendServerE2ETest, NewAccountsAndWrongSecretsAreLimitedWithARetryAfter) {
    // Few hash rounds keep the many logins quick; the two small limits can then be reached in a
    // handful of calls.
    Start({"--accounts-per-hour", "3", "--failed-logins", "2", "--hash-rounds", "1000"});
    const std::string secret(32, 's');
    int created = 0;
    for (int i = 0; i < 3; ++i) {
        httplib::Result made = CustomLogin("install-" + std::to_string(i), secret);
        ASSERT_TRUE(made);
        created += made->status == 200 ? 1 : 0;
    }
    EXPECT_EQ(created, 3);
    // A fourth new id within the hour, over the limit of 3.
    httplib::Result fourth = CustomLogin("install-3", secret);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->status, 429);
    EXPECT_GE(RetryAfter(fourth), 1);
    EXPECT_NE(fourth->body.find("TooManyRequests"), std::string::npos);
    // An account already made still logs in: only new ones are held back.
    httplib::Result known = CustomLogin("install-0", secret);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->status, 200);

    // Two wrong secrets, then the account waits, right secret or not; the others do not.
    int refusedGuesses = 0;
    // The account was made in the loop above. With an unknown id this call would ask for a new
    // account, and the account limit, already reached, would answer in place of the secret check.
    for (const std::string& guess : {std::string(32, 'x'), std::string(32, 'y')}) {
        httplib::Result wrong = CustomLogin("install-1", guess);
        ASSERT_TRUE(wrong);
        EXPECT_EQ(wrong->status, 401);
    }
    for (const std::string& guess : {std::string(32, 'z'), secret}) {
        httplib::Result locked = CustomLogin("install-1", guess);
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked->status, 429);
        EXPECT_GE(RetryAfter(locked), 1);
        refusedGuesses += locked->status == 429 ? 1 : 0;
    }
    httplib::Result other = CustomLogin("install-2", secret);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200);
    std::printf("refused: 1 new account over 3 an hour, %d logins after 2 wrong secrets\n", refusedGuesses);
}

TEST_F(BackendServerE2ETest, LoginsFromOneAddressAreLimited) {
    Start({"--logins-per-minute", "5", "--hash-rounds", "1000"});
    int accepted = 0, limited = 0;
    for (int i = 0; i < 8; ++i) {
        // Two ids take turns, so no single account makes more than four logins. The first five
        // calls pass, including the two that create the accounts, and the last three are refused:
        // the count belongs to the address, not to the account.
        httplib::Result answer = CustomLogin("install-" + std::to_string(i % 2), std::string(32, 's'));
        ASSERT_TRUE(answer);
        accepted += answer->status == 200 ? 1 : 0;
        if (answer->status == 429) {
            ++limited;
            EXPECT_GE(RetryAfter(answer), 1);
        }
    }
    EXPECT_EQ(accepted, 5);
    // Five and three make up all eight calls, so no other status occurred.
    EXPECT_EQ(limited, 3);
}

TEST_F(BackendServerE2ETest, OnlyMinusOneSkipsTheVersionCheck) {
    Start({"--hash-rounds", "1000"});
    httplib::Result login = CustomLogin("install-v", std::string(32, 's'));
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200);
    const std::string ticket = engine::json::Parse(login->body).at("ticket").get<std::string>();
    const httplib::Headers headers = {{"X-Session-Ticket", ticket}};
    // The version is passed as text and pasted into the JSON as it stands, so values that fit no
    // C++ integer, or are not whole, reach the server unchanged.
    const auto update = [&](const std::string& version, const std::string& coins) {
        httplib::Client client("127.0.0.1", server.Port());
        return client.Post("/v1/userdata/update", headers,
                           R"({"data":{"Coins":")" + coins + R"("},"expectedVersion":)" + version + "}",
                           "application/json");
    };
    // A new account's data is at version 0, so this matches and raises it to 1, which the cases
    // below rely on.
    httplib::Result first = update("0", "10");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);

    // 9223372036854775808 is one more than the largest signed 64-bit number. 18446744073709551615
    // is 2^64 - 1, which would turn into -1 if forced into a signed 64-bit value and so skip the
    // check. The 0 is well formed but stale by now, hence a conflict and not a bad request.
    struct Case {
        const char* version;
        int status;
    } cases[] = {
        {"-5", 400},
        {"-2", 400},
        {"9223372036854775808", 400},
        {"18446744073709551615", 400},
        {"-9223372036854775808", 400},
        {"0", 409},
        {"1.5", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        httplib::Result answer = update(c.version, "999");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
    }
    httplib::Client client("127.0.0.1", server.Port());
    httplib::Result read = client.Post("/v1/userdata/get", headers, "{}", "application/json");
    ASSERT_TRUE(read);
    engine::json::Value data = engine::json::Parse(read->body);
    // Each refused update carried 999, so the old value together with version 1 shows that none of
    // them wrote anything.
    EXPECT_EQ(data["userData"]["Coins"]["value"], "10");
    EXPECT_EQ(data["dataVersion"], 1);

    // The stored version is 1, so only a skipped comparison lets this through.
    httplib::Result blind = update("-1", "20");
    ASSERT_TRUE(blind);
    EXPECT_EQ(blind->status, 200);
}

TEST_F(BackendServerE2ETest, ASaveIsAnsweredWhileLoginsHashTheirSecrets) {
    Start({});  // today's round count: each login hashes for a good fraction of a second
    // Made before the threads start, so the hashing for this account is over and its ticket is at
    // hand when the save is sent.
    httplib::Result login = CustomLogin("install-saver", std::string(32, 's'));
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200);
    const std::string ticket = engine::json::Parse(login->body).at("ticket").get<std::string>();

    // Raised by both threads and read by this one while they run.
    std::atomic<int> loginsDone{0};
    std::vector<std::thread> logins;
    for (int i = 0; i < 2; ++i)
        logins.emplace_back([&, i] {
            // New ids, so each call has a secret to hash.
            CustomLogin("install-" + std::to_string(i), std::string(32, 'h'));
            ++loginsDone;
        });
    // A head start, so that both logins are at the server and hashing when the save arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    httplib::Client client("127.0.0.1", server.Port());
    httplib::Result saved = client.Post("/v1/userdata/update", {{"X-Session-Ticket", ticket}},
                                        R"({"data":{"Coins":"5"},"expectedVersion":0})", "application/json");
    // Read as soon as the save is answered. After the joins it would be 2 whatever the server did.
    const int doneBeforeTheSave = loginsDone;
    // Joined before the first ASSERT below: an early return with threads still joinable would
    // terminate the program, and they use this function's locals.
    for (std::thread& thread : logins)
        thread.join();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
    EXPECT_EQ(doneBeforeTheSave, 0);  // the save did not wait for their hashing
}

}  // namespace
