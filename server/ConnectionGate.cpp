/*
 * Gathers requests on one epoll thread and gives workers only complete ones, so a slow sender does
 * not occupy a worker. Admit counts a socket and queues it; Wake rouses Loop, which watches and
 * reads it while Examine judges the bytes. Dispatch passes a complete request to Handle on a
 * worker, and Return queues a kept-alive connection for the loop again. Only the loop thread
 * touches waiting_; incoming_, open_ and perPeer_ are shared under mutex_. A connection has one
 * owner at a time, and Close gives its place back.
 */
#include "server/ConnectionGate.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/services/BackendRecords.h"
#include "server/GateStream.h"
#include "server/SocketAddress.h"

namespace backend_server {
namespace {

using engine::BackendErrors;

constexpr std::size_t kReadChunk = 16 * 1024;
// After a refusal the client may still be sending its body: up to this much
// of it, for up to this long, is read and dropped so it reads the answer
// instead of a reset connection.
constexpr std::size_t kMaxDrainBytes = 8 * 1024 * 1024;
constexpr double kDrainSeconds = 2.0;

// Strips spaces and tabs only. The result points into the caller's text and lives no longer than
// it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Compares without regard to case, as HTTP header names require. The casts matter because tolower
// is undefined for a negative char.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// A Content-Length value: its digits as a number, nothing when it is not one.
/// More than 18 digits reads as "too large" rather than as a wrapped number.
std::optional<unsigned long long> LengthOf(std::string_view value) {
    if (value.empty()) return std::nullopt;
    unsigned long long length = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        // Tested before multiplying: the largest value let through, 10^17, grows to at most 10^18
        // + 9, well inside 64 bits.
        if (length > 100'000'000'000'000'000ULL) return ~0ULL;
        length = length * 10 + static_cast<unsigned>(c - '0');
    }
    return length;
}

/// Acknowledges what arrived at once. A client that writes its headers and its
/// body apart (most do) holds the body back until the headers are
/// acknowledged; a delayed acknowledgement would cost every request on a
/// kept-alive connection some 40 ms. Linux drops the mode by itself, so it is
/// asked for again after each read.
void AcknowledgeAtOnce(int fd) {
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

/// A whole short answer that ends the connection, written without waiting.
void SendShortAnswer(int fd, int status, const char* reason, const char* code, const char* message,
                     bool retryLater) {
    // The code and message are pasted in without JSON escaping and cut off at the buffer's end, so
    // callers must pass short text without quotes or backslashes.
    char body[256];
    std::snprintf(body, sizeof body, R"({"error":"%s","message":"%s"})", code, message);
    char head[256];
    std::snprintf(head, sizeof head,
                  "HTTP/1.1 %d %s\r\nConnection: close\r\n%sContent-Type: application/json\r\n"
                  "Content-Length: %zu\r\n\r\n",
                  status, reason, retryLater ? "Retry-After: 1\r\n" : "",
                  std::char_traits<char>::length(body));
    std::string answer = std::string(head) + body;
    // Best effort, so the result is ignored: MSG_DONTWAIT keeps a full socket from blocking the
    // caller, and MSG_NOSIGNAL keeps a vanished client from raising SIGPIPE. The shutdown after it
    // ends the sending side only, so the rest of the client's body can still be read.
    [[maybe_unused]] ssize_t sent = ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_WR);
}

}  // namespace

ConnectionGate::ConnectionGate(const ServerLimits& limits, std::size_t maxBodyBytes, Serve serve)
    : limits_(limits), maxBodyBytes_(maxBodyBytes), serve_(std::move(serve)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    // Watched by the same epoll as the sockets, so another thread can interrupt the loop's wait by
    // writing to it.
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    // At least one worker, even when the limit is 0 or less; otherwise complete requests would
    // wait forever.
    workers_ = std::make_unique<httplib::ThreadPool>(static_cast<std::size_t>(std::max(1, limits_.workers)));
    // Started last, because Loop uses the epoll, the wake descriptor and the workers at once.
    loop_ = std::thread([this] { Loop(); });
}

ConnectionGate::~ConnectionGate() {
    Stop();
}

// Takes over the descriptor: it is closed here when refused, and by Close later when admitted.
void ConnectionGate::Admit(int fd) {
    std::string peer;
    int port = -1;
    PeerAddressOf(fd, peer, port);
    bool overPeer = false;
    bool overAll = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The tests and the counting share one lock, or two threads could both take the last
        // place.
        overAll = stopping_ || open_ >= limits_.maxConnections;
        overPeer = !overAll && perPeer_[peer] >= limits_.maxConnectionsPerPeer;
        if (!overAll && !overPeer) {
            ++open_;
            ++perPeer_[peer];
        } else if (perPeer_[peer] == 0) {
            // Looking up a new address makes a zero entry; erasing it keeps refused addresses from
            // piling up in the map.
            perPeer_.erase(peer);
        }
    }
    if (overAll || overPeer) {
        ++counters_.refusedConnections;
        if (overPeer)
            SendShortAnswer(fd, 429, "Too Many Requests", "TooManyRequests",
                            "too many connections from one address", true);
        else
            SendShortAnswer(fd, 503, "Service Unavailable", BackendErrors::ServiceError, "the server is full",
                            true);
        ::close(fd);
        std::fprintf(stderr, "backend: connection refused (%s)\n",
                     overPeer ? "too many from one peer" : "full");
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // answers leave at once, not after an ACK
    AcknowledgeAtOnce(fd);
    auto connection = std::make_unique<Connection>();
    connection->fd = fd;
    connection->peer = std::move(peer);
    connection->port = port;
    {
        // Queued instead of being added to waiting_ here, because that map belongs to the loop
        // thread and has no lock.
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(std::move(connection));
    }
    Wake();
}

void ConnectionGate::Wake() {
    // An eventfd adds its writes together, so several wakes may arrive as one. That is enough,
    // since TakeIncoming empties the whole queue.
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wake_, &one, sizeof one);
}

void ConnectionGate::Stop() {
    // Only the first call does the work, so the destructor may follow an explicit Stop.
    if (stopping_.exchange(true)) return;
    Wake();
    // The order matters: once the loop has ended nothing more is dispatched, and only then are the
    // workers told to finish. The descriptors are closed last because a worker may still call
    // Wake.
    if (loop_.joinable()) loop_.join();
    if (workers_) workers_->shutdown();
    std::vector<std::unique_ptr<Connection>> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        left.swap(incoming_);
    }
    // A worker that read stopping_ just before it was set may have queued its connection after the
    // loop ended; such leftovers are closed here.
    for (std::unique_ptr<Connection>& connection : left)
        Close(std::move(connection));
    ::close(wake_);
    ::close(epoll_);
}

void ConnectionGate::Loop() {
    epoll_event events[64];
    while (!stopping_) {
        Clock::time_point now = Clock::now();
        Clock::time_point next = now + std::chrono::seconds(1);
        for (const auto& [fd, connection] : waiting_)
            next = std::min(next, connection->deadline);
        // The 1 makes up for the cut-off fraction: 2.7 ms left waits 3 ms, so the loop wakes after
        // the deadline instead of spinning just before it. The max matters for an overdue one: 5
        // ms late gives -4, and a negative timeout would make epoll_wait wait without end.
        const int timeout = static_cast<int>(std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1));
        const int count = ::epoll_wait(epoll_, events, 64, timeout);
        // An interrupted wait returns -1, which skips this loop and goes on to the deadlines.
        for (int i = 0; i < count; ++i) {
            if (events[i].data.fd == wake_) {
                std::uint64_t value = 0;
                [[maybe_unused]] ssize_t got = ::read(wake_, &value, sizeof value);
                TakeIncoming();
            } else {
                OnReadable(events[i].data.fd);
            }
        }
        // After the reads, so bytes that have already arrived are looked at before their
        // connection is judged late.
        SweepDeadlines();
    }
    for (auto& [fd, connection] : waiting_)
        Close(std::move(connection));
    waiting_.clear();
}

void ConnectionGate::TakeIncoming() {
    std::vector<std::unique_ptr<Connection>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapped out so that the lock is free during Watch, which may call Close; Close takes the
        // same mutex, and holding it here would deadlock.
        taken.swap(incoming_);
    }
    for (std::unique_ptr<Connection>& connection : taken)
        Watch(std::move(connection));
}

void ConnectionGate::Watch(std::unique_ptr<Connection> connection) {
    const int fd = connection->fd;
    // A kept-alive connection may already hold the start of its next request.
    connection->started = !connection->in.empty();
    // A request already begun gets the header time, a quiet connection the idle time.
    connection->deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                           connection->started ? limits_.headerSeconds : limits_.idleSeconds));
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.fd = fd;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) != 0) return Close(std::move(connection));
    // The reference stays valid after the move below, because only the pointer moves and not the
    // object.
    Connection& watched = *connection;
    waiting_[fd] = std::move(connection);
    // Bytes already in the buffer raise no epoll event, so they are examined now; a complete
    // pipelined request would otherwise wait for more data.
    if (watched.started) {
        Check check = Examine(watched);
        if (check == Check::Complete) return Dispatch(fd);
        if (check == Check::Closed) {
            ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
            std::unique_ptr<Connection> refused = std::move(waiting_[fd]);
            waiting_.erase(fd);
            Close(std::move(refused));
        }
    }
}

// Answers but does not close: the connection stays in waiting_, where OnReadable drains it until
// the client ends, too much arrives or the deadline passes.
void ConnectionGate::Refuse(Connection& connection, int status, const char* reason, const char* message) {
    SendShortAnswer(connection.fd, status, reason, BackendErrors::InvalidRequest, message, false);
    connection.draining = true;
    connection.in.clear();
    connection.need = 0;
    connection.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(kDrainSeconds));
}

// True while the connection should stay, meaning nothing more can be read for now. False on the
// client's end, a socket error or too many dropped bytes, and the caller then closes it.
bool ConnectionGate::Drain(Connection& connection) {
    char buffer[kReadChunk];
    for (;;) {
        ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.need += static_cast<std::size_t>(got);  // counts what was dropped
            if (connection.need > kMaxDrainBytes) return false;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

void ConnectionGate::OnReadable(int fd) {
    auto found = waiting_.find(fd);
    if (found == waiting_.end()) return;
    Connection& connection = *found->second;
    if (connection.draining) {
        if (Drain(connection)) return;
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
        // Moved out before the erase, which would otherwise destroy the connection without closing
        // its socket or giving its place back.
        std::unique_ptr<Connection> done = std::move(found->second);
        waiting_.erase(found);
        return Close(std::move(done));
    }
    bool ended = false;
    // Before the headers are known, one byte over their limit is enough for Examine to refuse
    // them. Reads are appended whole, so the buffer may pass the cap by almost a chunk; the
    // surplus stays as the start of the next request.
    const std::size_t cap = connection.need > 0 ? connection.need : limits_.maxHeaderBytes + 1;
    char buffer[kReadChunk];
    while (connection.in.size() < cap) {
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            // The header time runs from the first byte and later bytes do not extend it, so a
            // client sending one byte at a time still runs out of time.
            if (!connection.started) {
                connection.started = true;
                connection.deadline =
                    Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(limits_.headerSeconds));
            }
            connection.in.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        ended = true;  // the peer closed, or the socket failed
        break;
    }
    if (!ended) AcknowledgeAtOnce(fd);
    Check check = ended ? Check::Closed : Examine(connection);
    if (check == Check::Complete) return Dispatch(fd);
    if (check == Check::Closed) {
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
        std::unique_ptr<Connection> closed = std::move(found->second);
        waiting_.erase(found);
        Close(std::move(closed));
    }
}

// Parses the headers once: need is 0 until they are complete and then holds the size of the whole
// request, so later calls only compare sizes.
ConnectionGate::Check ConnectionGate::Examine(Connection& connection) {
    std::string& in = connection.in;
    if (connection.need == 0) {
        const std::size_t end = in.find("\r\n\r\n");
        // Covers headers that have no end yet but are already too long, and headers that ended
        // past the limit. With a limit of 8192, an end found at 8190 makes 8194 bytes and is
        // refused.
        if ((end == std::string::npos && in.size() > limits_.maxHeaderBytes) ||
            (end != std::string::npos && end + 4 > limits_.maxHeaderBytes)) {
            ++counters_.oversizeRequests;
            Refuse(connection, 431, "Request Header Fields Too Large", "the request's headers are too large");
            // Incomplete keeps the refused connection in waiting_ for draining; Closed would cut
            // it off at once.
            return Check::Incomplete;
        }
        if (end == std::string::npos) return Check::Incomplete;
        std::size_t headerBytes = end + 4;
        std::optional<unsigned long long> length;
        bool chunked = false;
        bool badLength = false;
        std::size_t expectAt = std::string::npos;
        std::size_t expectBytes = 0;
        // With no header lines the first line break is the one at end, so line starts at end + 2
        // and the loop does not run.
        std::size_t line = in.find("\r\n") + 2;  // past the request line
        while (line < end + 2) {
            const std::size_t lineEnd = in.find("\r\n", line);
            const std::string_view text(in.data() + line, lineEnd - line);
            const std::size_t colon = text.find(':');
            if (colon != std::string_view::npos) {
                const std::string_view name = Trim(text.substr(0, colon));
                const std::string_view value = Trim(text.substr(colon + 1));
                if (SameWord(name, "Content-Length")) {
                    std::optional<unsigned long long> parsed = LengthOf(value);
                    // A repeated length is accepted only when equal: 5 and 5 pass, 5 and 6 do not,
                    // since the body's end would be unclear.
                    if (!parsed || (length && *length != *parsed)) badLength = true;
                    length = parsed;
                } else if (SameWord(name, "Transfer-Encoding")) {
                    // Such a body does not state its size ahead, so the gate could not tell when
                    // it is complete.
                    chunked = true;
                } else if (SameWord(name, "Expect") && SameWord(value, "100-continue")) {
                    expectAt = line;
                    expectBytes = lineEnd + 2 - line;
                }
            }
            line = lineEnd + 2;
        }
        if (badLength) {
            Refuse(connection, 400, "Bad Request", "the Content-Length is not one number");
            return Check::Incomplete;
        }
        if (chunked) {
            Refuse(connection, 411, "Length Required", "send the body with a Content-Length");
            return Check::Incomplete;
        }
        const unsigned long long body = length.value_or(0);
        if (body > maxBodyBytes_) {
            // Refused on its headers, before a byte of the body is waited for.
            ++counters_.oversizeRequests;
            Refuse(connection, 413, "Payload Too Large", "the request is too large");
            return Check::Incomplete;
        }
        if (expectAt != std::string::npos) {
            // Answered here, so the client sends its body while the gate still waits for it.
            in.erase(expectAt, expectBytes);
            // Keeps the count in step with the erased line. "Expect: 100-continue" with its line
            // break is 22 bytes, so headers of 200 become 178, and with a body of 50 need is 228;
            // without this the gate would wait for 22 bytes that do not come.
            headerBytes -= expectBytes;
            if (body > 0 && in.size() < headerBytes + body) {
                static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
                [[maybe_unused]] ssize_t sent =
                    ::send(connection.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        connection.need = headerBytes + static_cast<std::size_t>(body);
        // Replaces the header deadline once, when the headers are complete; arriving body bytes do
        // not extend it.
        connection.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(limits_.bodySeconds));
    }
    // There may be more than need when the client has already sent its next request.
    return in.size() >= connection.need ? Check::Complete : Check::Incomplete;
}

void ConnectionGate::SweepDeadlines() {
    const Clock::time_point now = Clock::now();
    // Collected first, because erasing from waiting_ while looping over it would break the
    // iteration.
    std::vector<int> late;
    for (const auto& [fd, connection] : waiting_)
        if (now >= connection->deadline) late.push_back(fd);
    for (int fd : late) {
        std::unique_ptr<Connection> connection = std::move(waiting_[fd]);
        waiting_.erase(fd);
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
        // Only a request that has begun gets a 408. An idle connection is closed without a word,
        // and a draining one has had its answer.
        if (connection->started && !connection->draining) {
            ++counters_.slowRequests;
            SendShortAnswer(fd, 408, "Request Timeout", BackendErrors::InvalidRequest,
                            "the request came too slowly", false);
            std::fprintf(stderr, "backend: 408 a request came too slowly\n");
        }
        Close(std::move(connection));
    }
}

// The socket leaves epoll before a worker gets it, so the loop and the worker do not read it at
// the same time.
void ConnectionGate::Dispatch(int fd) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    // The pool's jobs are copyable functions, which cannot hold a unique_ptr; the bare pointer
    // becomes owned again when the job runs.
    Connection* connection = waiting_[fd].release();
    waiting_.erase(fd);
    workers_->enqueue([this, connection] { Handle(std::unique_ptr<Connection>(connection)); });
}

void ConnectionGate::Handle(std::unique_ptr<Connection> connection) {
    // The count includes this request: with a limit of 100, the 100th is served as the last.
    const bool last = ++connection->served >= limits_.maxRequestsPerConnection || stopping_;
    bool closed = false;
    bool served = false;
    std::size_t used = 0;
    {
        GateStream stream(connection->fd, connection->in, connection->deadline, limits_.writeSeconds,
                          connection->peer, connection->port);
        served = serve_(stream, last, closed);
        used = stream.Consumed();
    }
    // Removes only what the server consumed; the remainder begins the next request. Setting need
    // to 0 makes Examine parse headers again.
    connection->in.erase(0, used);
    connection->need = 0;
    if (!served || closed || last || stopping_) return Close(std::move(connection));
    Return(std::move(connection));
}

// Goes back through the queue because the worker may not touch waiting_; Watch then sets a new
// deadline.
void ConnectionGate::Return(std::unique_ptr<Connection> connection) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(std::move(connection));
    }
    Wake();
}

// Each admitted connection must end here once, or its place in open_ and perPeer_ stays taken. The
// address's entry goes with its last connection.
void ConnectionGate::Close(std::unique_ptr<Connection> connection) {
    if (!connection) return;
    ::close(connection->fd);
    std::lock_guard<std::mutex> lock(mutex_);
    --open_;
    auto found = perPeer_.find(connection->peer);
    if (found != perPeer_.end() && --found->second <= 0) perPeer_.erase(found);
}

}  // namespace backend_server
